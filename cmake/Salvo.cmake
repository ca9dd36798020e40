# Build helpers shared by every folder.
#
# salvo_library(<target> LAYER <engine|framework|game/<folder>|app> [DEPS ...] [EXCLUDE ...])
#   One static library per source folder, made of every .cpp of that folder.
#   The layer rule (engine includes no framework or game header, framework no game
#   header, a game folder only the game folders below it) is held by the compiler: each
#   library is compiled from its own include tree in the build folder
#   (include/<target>/<folder>/, one link per file of the folder) and sees only that tree
#   and its dependencies' trees, so an include of a folder it does not list is not found
#   however it is spelled ("../meta/X.h", <game/meta/X.h>, a macro). The configure step
#   still checks the plain spelling, to name the file and the include in its message.
# salvo_test(<target> [DEPS ...])
#   One GoogleTest executable per test folder, registered with CTest (the web build links
#   them all into one, test_web).

set(SALVO_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)
get_filename_component(SALVO_ROOT ${SALVO_ROOT} ABSOLUTE)

set(SALVO_WARNINGS -Wall -Wextra -Wno-unused-parameter)
if(EMSCRIPTEN)
  # clang 14 has coroutines only in std::experimental and warns on every use of them.
  list(APPEND SALVO_WARNINGS -Wno-deprecated-experimental-coroutine)
  # The web build catches no exceptions (a throw aborts either way): compiling without them
  # drops the throw sites of the library's templates (about 0.5 KB of the gzipped page).
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fno-exceptions>)
endif()

# The game's folders, lowest first: a folder includes only the folders before it.
set(SALVO_GAME_LAYERS records field ships battle meta presentation scenes)

# Regex of the include prefixes a layer must not use. Layers: engine, framework, app, or
# game/<folder> for a folder of SALVO_GAME_LAYERS.
function(_salvo_forbidden_includes layer out)
  if(layer STREQUAL "engine")
    set(forbidden "framework/|game/|app/")
  elseif(layer STREQUAL "framework")
    set(forbidden "game/|app/")
  elseif(layer MATCHES "^game/(.+)$")
    set(folder ${CMAKE_MATCH_1})
    list(FIND SALVO_GAME_LAYERS ${folder} at)
    if(at EQUAL -1)
      message(FATAL_ERROR "Unknown game layer: ${folder} (add it to SALVO_GAME_LAYERS)")
    endif()
    set(forbidden "app/")
    list(LENGTH SALVO_GAME_LAYERS count)
    math(EXPR at "${at} + 1")
    if(at LESS count)
      foreach(i RANGE ${at} ${count})
        if(i LESS count)
          list(GET SALVO_GAME_LAYERS ${i} above)
          string(APPEND forbidden "|game/${above}/")
        endif()
      endforeach()
    endif()
  else()
    set(forbidden "")
  endif()
  set(${out} "${forbidden}" PARENT_SCOPE)
endfunction()

function(_salvo_check_layer layer files)
  _salvo_forbidden_includes("${layer}" forbidden)
  set(broken "")
  foreach(f ${files})
    if(forbidden)
      file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"(${forbidden})")
      foreach(line ${lines})
        string(STRIP "${line}" line)
        string(APPEND broken "\n  ${f} (${layer}): ${line}")
      endforeach()
    endif()
    # A path that climbs ("../"), starts at the root or comes from a macro can leave the
    # library's include tree, where the compiler holds the rule.
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*([^\"< \t]|[\"<](/|[^\">]*\\.\\./))")
    foreach(line ${lines})
      string(STRIP "${line}" line)
      string(APPEND broken "\n  ${f} (${layer}, a path that can leave the include tree): ${line}")
    endforeach()
  endforeach()
  if(broken)
    message(FATAL_ERROR "Layer rule broken:${broken}")
  endif()
endfunction()

# Links every file of `files` (absolute paths in the current source folder) into
# <root>/<folder>/ and returns the links' paths in `out`. Links are per file, not per folder:
# a "../" from a linked file stays inside <root>, where only this folder is. The tree is
# made anew at each configure, so a file added or removed (the globs re-run the configure
# step) is linked or gone.
function(_salvo_link_tree root files out)
  file(RELATIVE_PATH folder ${SALVO_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
  set(dir ${root}/${folder})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${dir})
  set(links "")
  foreach(f ${files})
    get_filename_component(name ${f} NAME)
    file(CREATE_LINK ${f} ${dir}/${name} SYMBOLIC)
    list(APPEND links ${dir}/${name})
  endforeach()
  set(${out} "${links}" PARENT_SCOPE)
endfunction()

function(salvo_library target)
  cmake_parse_arguments(ARG "" "LAYER" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  # Excluded sources are linked too: a backend added by salvo_library_sources compiles
  # through the tree like the rest.
  _salvo_link_tree(${root} "${sources};${headers}" linked)
  foreach(ex ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "/${ex}$")
    list(FILTER linked EXCLUDE REGEX "/${ex}$")
  endforeach()
  _salvo_check_layer("${ARG_LAYER}" "${sources};${headers}")
  # The sources are compiled through their links, so their own quoted includes resolve in
  # the tree too.
  list(FILTER linked INCLUDE REGEX "\\.cpp$")
  if(linked)
    add_library(${target} STATIC ${linked})
    target_include_directories(${target} PUBLIC ${root})
    target_compile_options(${target} PRIVATE ${SALVO_WARNINGS})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${root})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
  set_property(TARGET ${target} PROPERTY SALVO_SOURCE_TREE ${root})
endfunction()

# salvo_library_sources(<target> <file>...): adds sources of the library's folder that its
# salvo_library call excluded (a backend built only where its system library is), compiled
# through the library's include tree.
function(salvo_library_sources target)
  get_target_property(root ${target} SALVO_SOURCE_TREE)
  file(RELATIVE_PATH folder ${SALVO_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(f ${ARGN})
    target_sources(${target} PRIVATE ${root}/${folder}/${f})
  endforeach()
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
  if(EMSCRIPTEN)
    # Each web link costs seconds however small the program (the link-time optimisation of
    # every library it uses, the toolchain's start and its JavaScript): the folders' tests are
    # compiled here, each from its own dependencies, and linked into one program, test_web
    # (salvo_web_test_program, called once all folders are added).
    add_library(${target} OBJECT ${sources})
    set_property(GLOBAL APPEND PROPERTY SALVO_WEB_TESTS ${target})
  else()
    add_executable(${target} ${sources})
    target_link_options(${target} PRIVATE ${SALVO_TEST_LINK_OPTIONS})
    if(SALVO_TEST_PCH)
      target_precompile_headers(${target} REUSE_FROM salvo_test_support)
    endif()
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES
      ENVIRONMENT "SALVO_CONTENT_DIR=${SALVO_ROOT}/content"
      TIMEOUT 600)
  endif()
  target_compile_options(${target} PRIVATE ${SALVO_WARNINGS})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} salvo_test_support)
endfunction()

# The web build's one test program: every folder's tests that salvo_test compiled.
function(salvo_web_test_program)
  get_property(folders GLOBAL PROPERTY SALVO_WEB_TESTS)
  if(NOT folders)
    return()
  endif()
  add_executable(test_web)
  target_link_libraries(test_web PRIVATE ${folders})
  target_link_options(test_web PRIVATE ${SALVO_TEST_LINK_OPTIONS})
  add_test(NAME test_web COMMAND test_web)
  set_tests_properties(test_web PROPERTIES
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

# Unity builds: each target's sources are compiled in batches of SALVO_UNITY_BATCH, one
# translation unit per batch, so the shared headers (the standard library, the engine's, the
# test framework's) are parsed once a batch instead of once a file. Two sources of a batch
# share one anonymous namespace, so a source that declares a name there that another source
# of its target declares too is listed in SALVO_UNITY_ALONE (cmake/UnityAlone.cmake) and
# compiled on its own. SALVO_UNITY_BUILD=OFF compiles every source on its own.
option(SALVO_UNITY_BUILD "Compile each target's sources in batches (one translation unit a batch)" ON)
set(SALVO_UNITY_BATCH 16 CACHE STRING "Sources of one unity batch")
if(SALVO_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${SALVO_UNITY_BATCH})
endif()
include(${CMAKE_CURRENT_LIST_DIR}/UnityAlone.cmake)

# Marks the sources of SALVO_UNITY_ALONE (paths from the repository's root; a library's
# source is compiled through its link in the include tree, which ends in the same path)
# in every target of `dir` and the folders below it. Called once, after every folder is added.
function(salvo_unity_alone dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source ${sources})
      if(NOT IS_ABSOLUTE ${source})
        set(source ${source_dir}/${source})
      endif()
      foreach(alone ${SALVO_UNITY_ALONE})
        if(source MATCHES "(^|/)${alone}$")
          set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
      endforeach()
    endforeach()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    salvo_unity_alone(${sub})
  endforeach()
endfunction()
