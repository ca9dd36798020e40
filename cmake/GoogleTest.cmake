# Native builds use the system's GoogleTest; the web build compiles its sources with em++.
if(EMSCRIPTEN)
  set(gtest_src /usr/src/googletest/googletest)
  add_library(gtest STATIC ${gtest_src}/src/gtest-all.cc)
  target_include_directories(gtest PUBLIC ${gtest_src}/include PRIVATE ${gtest_src})
  set(gmock_src /usr/src/googletest/googlemock)
  add_library(gmock STATIC ${gmock_src}/src/gmock-all.cc)
  target_include_directories(gmock PUBLIC ${gmock_src}/include PRIVATE ${gmock_src})
  target_link_libraries(gmock PUBLIC gtest)
  add_library(GTest::gtest ALIAS gtest)
  add_library(GTest::gmock ALIAS gmock)
  # Tests read content files from the real file system under node. They are linked at -O1:
  # the link-time optimisation and the optimiser's size passes at -Oz take twice as long a
  # program (about 13 s against 6 s each) and only shrink a download that no player makes.
  set(SALVO_TEST_LINK_OPTIONS -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -O1)
else()
  find_package(GTest REQUIRED)
  set(SALVO_TEST_LINK_OPTIONS)
  # A precompiled header of the test framework (tests/support) where no compiler cache runs.
  if(NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(SALVO_TEST_PCH ON)
  endif()
endif()
