# Build helpers shared by every folder.
#
# salvo_library(<target> LAYER <engine|framework|game|app> [DEPS ...] [EXCLUDE ...])
#   One static library per source folder, made of every .cpp of that folder.
#   The layer rule (engine includes no framework or game header, framework no game
#   header) is checked when the project is configured, so a wrong include fails the build.
# salvo_test(<target> [DEPS ...])
#   One GoogleTest executable per test folder, registered with CTest.

set(SALVO_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)
get_filename_component(SALVO_ROOT ${SALVO_ROOT} ABSOLUTE)

set(SALVO_WARNINGS -Wall -Wextra -Wno-unused-parameter)
if(EMSCRIPTEN)
  # clang 14 has coroutines only in std::experimental and warns on every use of them.
  list(APPEND SALVO_WARNINGS -Wno-deprecated-experimental-coroutine)
endif()

function(_salvo_check_layer layer files)
  if(layer STREQUAL "engine")
    set(forbidden "framework/|game/|app/")
  elseif(layer STREQUAL "framework")
    set(forbidden "game/|app/")
  elseif(layer STREQUAL "game")
    set(forbidden "app/")
  else()
    return()
  endif()
  foreach(f ${files})
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"(${forbidden})")
    if(lines)
      message(FATAL_ERROR "Layer rule broken: ${f} (${layer}) includes ${lines}")
    endif()
  endforeach()
endfunction()

function(salvo_library target)
  cmake_parse_arguments(ARG "" "LAYER" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(ex ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "/${ex}$")
  endforeach()
  _salvo_check_layer("${ARG_LAYER}" "${sources};${headers}")
  if(sources)
    add_library(${target} STATIC ${sources} ${headers})
    target_include_directories(${target} PUBLIC ${SALVO_ROOT})
    target_compile_options(${target} PRIVATE ${SALVO_WARNINGS})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${SALVO_ROOT})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

function(salvo_test target)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(ex ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "/${ex}$")
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_compile_options(${target} PRIVATE ${SALVO_WARNINGS})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} salvo_test_support)
  target_link_options(${target} PRIVATE ${SALVO_TEST_LINK_OPTIONS})
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES
    ENVIRONMENT "SALVO_CONTENT_DIR=${SALVO_ROOT}/content"
    TIMEOUT 600)
endfunction()

# nlohmann-json (header only, from Debian). The web toolchain's sysroot does not search
# /usr/include, so the headers are offered through a folder that holds only them.
set(SALVO_JSON_INCLUDE ${CMAKE_BINARY_DIR}/json_include)
if(NOT EXISTS ${SALVO_JSON_INCLUDE}/nlohmann)
  file(MAKE_DIRECTORY ${SALVO_JSON_INCLUDE})
  file(CREATE_LINK /usr/include/nlohmann ${SALVO_JSON_INCLUDE}/nlohmann SYMBOLIC)
endif()
add_library(salvo_json INTERFACE)
target_include_directories(salvo_json SYSTEM INTERFACE ${SALVO_JSON_INCLUDE})
