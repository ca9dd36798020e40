# Writes OUT, a header with the build's version: the release name and a hash of every source
# file of the game and its engine (the same tree gives the same version in the desktop and
# the web build, and any change to the code gives another). Run at each build; the header is
# rewritten only when the version changes, so an unchanged tree recompiles nothing.
#   cmake -DROOT=<source root> -DRELEASE=<name> -DOUT=<header> -P BuildVersion.cmake
file(GLOB_RECURSE sources RELATIVE ${ROOT}
  ${ROOT}/engine/*.h ${ROOT}/engine/*.cpp ${ROOT}/framework/*.h ${ROOT}/framework/*.cpp
  ${ROOT}/game/*.h ${ROOT}/game/*.cpp ${ROOT}/app/*.h ${ROOT}/app/*.cpp)
list(SORT sources)
set(digests "")
foreach(source ${sources})
  file(SHA256 ${ROOT}/${source} digest)
  string(APPEND digests "${source} ${digest}\n")
endforeach()
string(SHA256 tree "${digests}")
string(SUBSTRING ${tree} 0 12 short)
set(text "#pragma once\n// Written by app/BuildVersion.cmake at build time.\n#define SALVO_BUILD_VERSION \"${RELEASE}+${short}\"\n")
set(old "")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUT} "${text}")
endif()
