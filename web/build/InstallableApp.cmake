# What makes the page an installable app, written beside it (included from app/WebProgram.cmake
# for the web build): the icons, drawn from the game's materials by web/build/icon/draw-icon.js,
# and the web app manifest naming them, with the page's theme colour. Each is written again
# only when what it is made from changes. The service worker is written after each link
# instead (web/build/write-worker.js), as it holds the hash of every file the page loads.
#   SALVO_INSTALLABLE_FILES: the names written, for the list of served files.
#   salvo_web_installable(<target> <folder>): writes them into <folder>, the target's own.
set(salvo_icon_sizes 192 512)
set(SALVO_INSTALLABLE_FILES salvo.webmanifest)
foreach(size ${salvo_icon_sizes})
  list(APPEND SALVO_INSTALLABLE_FILES icon-${size}.png)
endforeach()

function(salvo_web_installable target folder)
  set(build_dir ${SALVO_ROOT}/web/build)
  set(icons)
  foreach(size ${salvo_icon_sizes})
    list(APPEND icons ${folder}/icon-${size}.png)
  endforeach()
  add_custom_command(OUTPUT ${icons}
    COMMAND ${SALVO_NODE} ${build_dir}/icon/draw-icon.js ${SALVO_ROOT}/content ${folder} ${salvo_icon_sizes}
    DEPENDS ${build_dir}/icon/draw-icon.js ${build_dir}/icon/png.js ${SALVO_ROOT}/content/Game/Materials.json
    COMMENT "Drawing the app's icons for ${target}" VERBATIM)
  add_custom_command(OUTPUT ${folder}/salvo.webmanifest
    COMMAND ${SALVO_NODE} ${build_dir}/write-manifest.js ${SALVO_ROOT}/web/index.html ${folder}/salvo.webmanifest
            ${salvo_icon_sizes}
    DEPENDS ${build_dir}/write-manifest.js ${SALVO_ROOT}/web/index.html
    COMMENT "Writing the web app manifest for ${target}" VERBATIM)
  add_custom_target(${target}_installable DEPENDS ${icons} ${folder}/salvo.webmanifest)
  add_dependencies(${target} ${target}_installable)
  # The worker lists these files' hashes and is written after the link: a new icon or
  # manifest relinks, so that the worker and the served list follow.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${icons} ${folder}/salvo.webmanifest
    ${SALVO_ROOT}/web/service-worker.js)
endfunction()
