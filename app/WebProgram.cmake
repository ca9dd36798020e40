# salvo_web_program(<target>): links <target> as the page's program and writes the page beside
# it: salvo.js (through the closure optimiser), salvo.wasm, salvo.data (the packed content
# and the three fonts, cut down to the characters the game shows), index.html with salvo.js
# in its own text, the fonts' licences, and the compressed copies of all the server serves.

find_program(SALVO_NODE NAMES node nodejs REQUIRED)

# The page ships each font cut down to the characters the game shows, at the path the
# renderer opens (GlRendererSettings); their licences are served beside the page.
# The icon font keeps only the content's own characters (its icons).
find_program(SALVO_PYFTSUBSET pyftsubset REQUIRED)
file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${SALVO_ROOT}/content/*.json)
set(web_fonts
  "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf|"
  "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf|"
  "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf|--content-only")
set(web_font_files)
# (SHELL: keeps CMake from folding the repeated --preload-file option.)
set(web_font_options)
foreach(entry ${web_fonts})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 system_font)
  list(LENGTH parts part_count)
  set(subset_flag)
  if(part_count GREATER 1)
    list(GET parts 1 subset_flag)
  endif()
  get_filename_component(font_name ${system_font} NAME)
  set(web_font ${CMAKE_CURRENT_BINARY_DIR}/font/${font_name})
  add_custom_command(OUTPUT ${web_font}
    COMMAND ${SALVO_NODE} ${SALVO_ROOT}/web/build/subset-font.js ${SALVO_PYFTSUBSET} ${system_font} ${SALVO_ROOT}/content ${web_font} ${subset_flag}
    DEPENDS ${SALVO_ROOT}/web/build/subset-font.js ${system_font} ${content_files}
    COMMENT "Cutting ${font_name} down to the characters the game shows" VERBATIM)
  list(APPEND web_font_files ${web_font})
  list(APPEND web_font_options "SHELL:--preload-file ${web_font}@${system_font}")
endforeach()
# The loading screen's title and emblem in the game's letters, carried in the page.
set(title_fonts ${CMAKE_CURRENT_BINARY_DIR}/font/title-fonts.css)
add_custom_command(OUTPUT ${title_fonts}
  COMMAND ${SALVO_NODE} ${SALVO_ROOT}/web/build/title-fonts.js ${SALVO_PYFTSUBSET} ${title_fonts}
          "SalvoTitle|/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf|--text=SALVOalvo"
          "SalvoEmblem|/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf|--unicodes=U+F21A"
  DEPENDS ${SALVO_ROOT}/web/build/title-fonts.js
  COMMENT "Cutting the loading screen's title fonts" VERBATIM)
add_custom_target(salvo_web_font DEPENDS ${web_font_files} ${title_fonts})

# Each font the page ships comes with its licence, copied beside the page.
file(GLOB font_licences CONFIGURE_DEPENDS ${SALVO_ROOT}/docs/fonts/*-LICENSE.txt)
set(font_licence_names)
foreach(licence ${font_licences})
  get_filename_component(licence_name ${licence} NAME)
  list(APPEND font_licence_names ${licence_name})
endforeach()
# What the page loads, the app's manifest and icons, its offline copy's worker and the fonts'
# licences: the only files web/server.js serves (web/build/precompress.js), and all but the
# worker itself are what the worker keeps.
include(${SALVO_ROOT}/web/build/InstallableApp.cmake)
set(SALVO_SERVED_FILES index.html salvo.wasm salvo.data ${SALVO_INSTALLABLE_FILES} service-worker.js ${font_licence_names})

# salvo.js goes through the closure optimiser (about a third of its gzip size), installed
# from npm into web/build; em++ finds it through EM_CLOSURE_COMPILER at link time.
# localStorage is named in an externs file: the optimiser's own browser names lack it.
find_program(SALVO_NPM npm REQUIRED)
set(closure_dir ${SALVO_ROOT}/web/build)
set(closure_stamp ${CMAKE_CURRENT_BINARY_DIR}/closure-compiler.stamp)
add_custom_command(OUTPUT ${closure_stamp}
  COMMAND ${CMAKE_COMMAND} -DNPM=${SALVO_NPM} -DDIR=${closure_dir} -DPACKAGE=google-closure-compiler
          -DSTAMP=${closure_stamp} -P ${SALVO_ROOT}/web/tests/NpmCi.cmake
  DEPENDS ${closure_dir}/package-lock.json
  COMMENT "Installing the JavaScript optimiser" VERBATIM)
add_custom_target(salvo_closure_compiler DEPENDS ${closure_stamp})

# The program's link: the packed content and fonts, and the runtime's choices.
function(salvo_web_link target)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/PageFrameSignal.cpp)
  # The content folder is packed next to the program (salvo.data) and mounted at /content,
  # where the program looks for it (SALVO_PACKED_CONTENT_DIR).
  # emmalloc: a much smaller allocator than the default; the game allocates little per frame.
  # The optimiser runs its passes until the program stops shrinking (about 1.2 KB gzipped);
  # text is decoded by the browser's TextDecoder alone (every WebGL 2 browser has one).
  target_link_options(${target} PRIVATE "SHELL:--preload-file ${SALVO_ROOT}/content@/content" ${web_font_options}
    -sALLOW_MEMORY_GROWTH=1 -sMALLOC=emmalloc -sBINARYEN_EXTRA_PASSES=--converge -sTEXTDECODER=2
    -sEXPORTED_RUNTIME_METHODS=addRunDependency,removeRunDependency -sENVIRONMENT=web)
  add_dependencies(${target} salvo_web_font)
endfunction()

function(salvo_web_program target)
  salvo_web_link(${target})
  target_link_options(${target} PRIVATE --closure 1 "--closure-args=--externs=${closure_dir}/closure-externs.js")
  add_dependencies(${target} salvo_closure_compiler)
  set_target_properties(${target} PROPERTIES CXX_LINKER_LAUNCHER
    "${CMAKE_COMMAND};-E;env;EM_CLOSURE_COMPILER=${closure_dir}/node_modules/.bin/google-closure-compiler")
  # The page is written after each link, with the program's size in it; a change to the page
  # or to a font relinks.
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${font_licences} $<TARGET_FILE_DIR:${target}>
    COMMAND ${CMAKE_COMMAND} -DPAGE=${SALVO_ROOT}/web/index.html -DWASM=$<TARGET_FILE_DIR:${target}>/salvo.wasm
            -DOUT=$<TARGET_FILE_DIR:${target}>/index.html -DTITLE_FONTS=${title_fonts} -P ${SALVO_ROOT}/web/build/WritePage.cmake
    # The worker names the cache after the hashes of the files it keeps: written after them.
    COMMAND ${SALVO_NODE} ${SALVO_ROOT}/web/build/write-worker.js ${SALVO_ROOT}/web/service-worker.js
            $<TARGET_FILE_DIR:${target}> service-worker.js ${SALVO_SERVED_FILES}
    # The files the server may serve, each with its brotli and gzip copies made here once.
    COMMAND ${SALVO_NODE} ${SALVO_ROOT}/web/build/precompress.js $<TARGET_FILE_DIR:${target}> ${SALVO_SERVED_FILES}
    VERBATIM)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${SALVO_ROOT}/web/index.html ${web_font_files} ${title_fonts})
  get_target_property(folder ${target} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT folder)
    set(folder ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  salvo_web_installable(${target} ${folder})
endfunction()
