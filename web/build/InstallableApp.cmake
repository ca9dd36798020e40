# What makes the page an installable app, written beside it (included from app/ for the web
# build): the icons, drawn from the game's materials by web/build/icon/draw-icon.js, and the
# web app manifest naming them, with the page's theme colour. Each is written again only when
# what it is made from changes. The service worker is written after each link instead
# (web/build/write-worker.js), as it holds the hash of every file the page loads.
#   SALVO_INSTALLABLE_FILES: the names written, for the list of served files.
set(salvo_icon_sizes 192 512)
set(salvo_build_dir ${SALVO_ROOT}/web/build)
set(salvo_app_dir ${CMAKE_CURRENT_BINARY_DIR})
set(salvo_icons)
foreach(size ${salvo_icon_sizes})
  list(APPEND salvo_icons ${salvo_app_dir}/icon-${size}.png)
endforeach()
add_custom_command(OUTPUT ${salvo_icons}
  COMMAND ${SALVO_NODE} ${salvo_build_dir}/icon/draw-icon.js ${SALVO_ROOT}/content ${salvo_app_dir} ${salvo_icon_sizes}
  DEPENDS ${salvo_build_dir}/icon/draw-icon.js ${salvo_build_dir}/icon/png.js ${SALVO_ROOT}/content/Game/Materials.json
  COMMENT "Drawing the app's icons" VERBATIM)
add_custom_command(OUTPUT ${salvo_app_dir}/salvo.webmanifest
  COMMAND ${SALVO_NODE} ${salvo_build_dir}/write-manifest.js ${SALVO_ROOT}/web/index.html ${salvo_app_dir}/salvo.webmanifest
          ${salvo_icon_sizes}
  DEPENDS ${salvo_build_dir}/write-manifest.js ${SALVO_ROOT}/web/index.html
  COMMENT "Writing the web app manifest" VERBATIM)
add_custom_target(salvo_installable DEPENDS ${salvo_icons} ${salvo_app_dir}/salvo.webmanifest)
add_dependencies(salvo salvo_installable)
set(SALVO_INSTALLABLE_FILES salvo.webmanifest)
foreach(size ${salvo_icon_sizes})
  list(APPEND SALVO_INSTALLABLE_FILES icon-${size}.png)
endforeach()
# The worker lists these files' hashes and is written after the link: a new icon or manifest
# relinks, so that the worker and the served list follow.
set_property(TARGET salvo APPEND PROPERTY LINK_DEPENDS ${salvo_icons} ${salvo_app_dir}/salvo.webmanifest)
