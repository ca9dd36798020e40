# cmake -DPAGE=<web/index.html> -DWASM=<salvo.wasm> -DOUT=<index.html> [-DTITLE_FONTS=<css>] -P WritePage.cmake
# Writes the page next to the program: the sizes of salvo.wasm and salvo.data (the loading
# bar's total) and salvo.js itself, which the page runs from its own text, all from the
# folder of WASM; and the loading screen's font rules (web/build/title-fonts.js), where given.
get_filename_component(dir ${WASM} DIRECTORY)
file(READ ${PAGE} page)
file(READ ${dir}/salvo.js program)
file(SIZE ${WASM} wasm_bytes)
file(SIZE ${dir}/salvo.data data_bytes)
# The program sits in a script element of its own: text that ends or comments out an
# element there would cut it short.
string(TOLOWER "${program}" lower)
foreach(breaking "</script" "<!--")
  string(FIND "${lower}" "${breaking}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "WritePage: salvo.js holds \"${breaking}\", which the page cannot carry inside a script element")
  endif()
endforeach()
set(title_fonts "")
if(DEFINED TITLE_FONTS)
  file(READ ${TITLE_FONTS} title_fonts)
  string(STRIP "${title_fonts}" title_fonts)
endif()
string(REPLACE "@SALVO_TITLE_FONTS@" "${title_fonts}" page "${page}")
string(REPLACE "@SALVO_WASM_BYTES@" "${wasm_bytes}" page "${page}")
string(REPLACE "@SALVO_DATA_BYTES@" "${data_bytes}" page "${page}")
string(REPLACE "@SALVO_PROGRAM@" "${program}" page "${page}")
file(WRITE ${OUT} "${page}")
