# cmake -DPAGE=<web/index.html> -DWASM=<salvo.wasm> -DOUT=<index.html> -P WritePage.cmake
# Writes the page next to the program with the program's size in it (the loading bar's total).
file(READ ${PAGE} page)
file(SIZE ${WASM} wasm_bytes)
string(REPLACE "@SALVO_WASM_BYTES@" "${wasm_bytes}" page "${page}")
file(WRITE ${OUT} "${page}")
