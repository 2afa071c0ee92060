# Writes SITE/sw.js from TEMPLATE with the hash of every file the worker caches.
set(all "")
foreach(f index.html app.js app.wasm app.data manifest.json icon-192.png icon-512.png icon-maskable-512.png)
  file(SHA256 ${SITE}/${f} h)
  string(APPEND all ${h})
endforeach()
string(SHA256 build "${all}")
string(SUBSTRING ${build} 0 16 WG_BUILD_HASH)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
