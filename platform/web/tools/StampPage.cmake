# Writes the built sizes of the files the page downloads into SITE/index.html, for its loading bar.
set(sizes "")
foreach(f app.wasm app.js app.data)
  file(SIZE ${SITE}/${f} n)
  string(APPEND sizes "'${f}': ${n}, ")
endforeach()
file(READ ${SITE}/index.html page)
string(REPLACE "/*@WG_FILE_SIZES@*/" "${sizes}" page "${page}")
file(WRITE ${SITE}/index.html "${page}")
