# Finds what the windowed build needs: OpenGL ES 3 (headers and GLESv2) and GLFW.
# Sets SALVO_HAVE_GL and SALVO_HAVE_GLFW in the including scope. On the web both come with
# the toolchain (WebGL 2 and its GLFW port); natively a missing piece leaves them OFF, and
# the windowed files are left out of the build.
if(EMSCRIPTEN)
  set(SALVO_HAVE_GL ON)
  set(SALVO_HAVE_GLFW ON)
else()
  find_path(SALVO_GLES3_INCLUDE GLES3/gl3.h)
  find_library(SALVO_GLESV2_LIBRARY GLESv2)
  find_library(SALVO_EGL_LIBRARY EGL)
  if(SALVO_GLES3_INCLUDE AND SALVO_GLESV2_LIBRARY)
    set(SALVO_HAVE_GL ON)
  else()
    set(SALVO_HAVE_GL OFF)
  endif()
  find_package(glfw3 QUIET)
  if(SALVO_HAVE_GL AND TARGET glfw)
    set(SALVO_HAVE_GLFW ON)
  else()
    set(SALVO_HAVE_GLFW OFF)
  endif()
endif()

# stb (header only, from Debian), offered through a folder that holds only it, since the web
# toolchain's sysroot does not search /usr/include.
set(SALVO_STB_INCLUDE ${CMAKE_BINARY_DIR}/stb_include)
if(NOT EXISTS ${SALVO_STB_INCLUDE}/stb AND EXISTS /usr/include/stb)
  file(MAKE_DIRECTORY ${SALVO_STB_INCLUDE})
  file(CREATE_LINK /usr/include/stb ${SALVO_STB_INCLUDE}/stb SYMBOLIC)
endif()
