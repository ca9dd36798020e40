# The browser tests of the web build (label "browser"): Debian's Chromium driven through
# playwright-core, installed into web/tests/node_modules by `npm ci` (the fixture below runs
# it when the installed copy does not match package-lock.json). Included from app/ for the
# web preset, where the salvo_autotest target writes the test page (the game with its test
# hooks) into app/autotest/.
find_program(SALVO_NPM npm)
find_program(SALVO_NODE NAMES node nodejs REQUIRED)
set(salvo_web_tests ${SALVO_ROOT}/web/tests)
# The page's server, on a folder of its own: needs node only.
add_test(NAME web_server COMMAND ${SALVO_NODE} ${salvo_web_tests}/server-test.js)
set_tests_properties(web_server PROPERTIES LABELS web TIMEOUT 300)
# The icon's PNG writer and drawing, the manifest and the worker's list: node only.
add_test(NAME web_app_files COMMAND ${SALVO_NODE} ${salvo_web_tests}/app-files-test.js)
set_tests_properties(web_app_files PROPERTIES LABELS web TIMEOUT 300)
# The service worker's install, answers and taking over, against stand-ins for the browser.
add_test(NAME web_worker COMMAND ${SALVO_NODE} ${salvo_web_tests}/worker-test.js)
set_tests_properties(web_worker PROPERTIES LABELS web TIMEOUT 60)
# The two pages' files: the test hooks only in the test page, both pages written whole.
add_test(NAME web_page_files
  COMMAND ${SALVO_NODE} ${salvo_web_tests}/page-files-test.js $<TARGET_FILE_DIR:salvo> $<TARGET_FILE_DIR:salvo_autotest>)
set_tests_properties(web_page_files PROPERTIES LABELS web TIMEOUT 60)
if(NOT SALVO_NPM)
  message(WARNING "npm not found: the browser tests are left out (scripts/setup.sh installs it)")
  return()
endif()
add_test(NAME browser_npm_ci
  COMMAND ${CMAKE_COMMAND} -DNPM=${SALVO_NPM} -DDIR=${salvo_web_tests} -P ${salvo_web_tests}/NpmCi.cmake)
set_tests_properties(browser_npm_ci PROPERTIES FIXTURES_SETUP browser_packages LABELS browser TIMEOUT 600)
add_test(NAME browser_play
  COMMAND ${SALVO_NODE} ${salvo_web_tests}/play-test.js $<TARGET_FILE_DIR:salvo_autotest>)
set_tests_properties(browser_play PROPERTIES FIXTURES_REQUIRED browser_packages LABELS browser TIMEOUT 1800
  RUN_SERIAL TRUE)
# Challenge links (good, bad, Copy link, Play on) in a browser of its own.
add_test(NAME browser_challenge
  COMMAND ${SALVO_NODE} ${salvo_web_tests}/challenge-test.js $<TARGET_FILE_DIR:salvo_autotest>)
set_tests_properties(browser_challenge PROPERTIES FIXTURES_REQUIRED browser_packages LABELS browser TIMEOUT 1800
  RUN_SERIAL TRUE)
# Installed and offline: the manifest, a level played with the network cut, a new build's
# update as a whole.
add_test(NAME browser_offline
  COMMAND ${SALVO_NODE} ${salvo_web_tests}/offline-test.js $<TARGET_FILE_DIR:salvo_autotest>)
set_tests_properties(browser_offline PROPERTIES FIXTURES_REQUIRED browser_packages LABELS browser TIMEOUT 1800
  RUN_SERIAL TRUE)
