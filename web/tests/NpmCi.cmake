# cmake -DNPM=<npm> -DDIR=<web/tests> -P NpmCi.cmake
# Runs `npm ci` in DIR unless node_modules already holds what package-lock.json names (npm
# writes its own copy of the lock file there).
set(lock ${DIR}/package-lock.json)
set(installed ${DIR}/node_modules/.package-lock.json)
if(EXISTS ${installed})
  file(READ ${lock} wanted)
  string(JSON wanted_version GET "${wanted}" packages node_modules/playwright-core version)
  file(READ ${installed} have)
  string(JSON have_version ERROR_VARIABLE missing GET "${have}" packages node_modules/playwright-core version)
  if(NOT missing AND have_version STREQUAL wanted_version)
    message(STATUS "playwright-core ${have_version} is installed")
    return()
  endif()
endif()
execute_process(COMMAND ${NPM} ci --ignore-scripts --no-audit --no-fund WORKING_DIRECTORY ${DIR} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "npm ci failed in ${DIR}")
endif()
