# The browser build (emcmake): the game as app.js + app.wasm + app.data (content and subset fonts)
# beside index.html, the manifest, the icons and a service worker stamped with the build's hash,
# all in ${CMAKE_BINARY_DIR}/site, ready to serve as it is.
set(WG_SITE ${CMAKE_BINARY_DIR}/site)
set(WG_PACK ${CMAKE_BINARY_DIR}/pack)
set(WG_WEB ${CMAKE_SOURCE_DIR}/platform/web)
file(MAKE_DIRECTORY ${WG_SITE} ${WG_PACK}/fonts)
find_program(WG_PYTHON python3 REQUIRED)
find_program(WG_PYFTSUBSET pyftsubset REQUIRED)
find_program(WG_NODE node REQUIRED)
find_program(WG_WASM_OPT wasm-opt REQUIRED)
# emscripten's JavaScript is shrunk by the closure compiler (Debian ships only its externs), then
# terser; both come from scripts/web's npm lock.
foreach(tool terser google-closure-compiler)
  string(MAKE_C_IDENTIFIER ${tool} var)
  find_program(WG_TOOL_${var} ${tool} PATHS ${CMAKE_SOURCE_DIR}/scripts/web/node_modules/.bin NO_DEFAULT_PATH)
  if(NOT WG_TOOL_${var})
    message(FATAL_ERROR "${tool} missing: run npm ci in scripts/web (scripts/play --web and scripts/test do)")
  endif()
endforeach()
set(WG_TERSER ${WG_TOOL_terser})

file(GLOB_RECURSE WG_MESH_SOURCES CONFIGURE_DEPENDS platform/mesh/*.cpp)
add_library(wg_mesh STATIC ${WG_MESH_SOURCES})
wg_include_root(wg_mesh platform)
target_link_libraries(wg_mesh PUBLIC wg_engine)
file(GLOB WG_WEB_SOURCES CONFIGURE_DEPENDS platform/web/*.cpp)
add_library(wg_web STATIC ${WG_WEB_SOURCES})
wg_include_root(wg_web platform)
target_link_libraries(wg_web PUBLIC wg_engine wg_mesh)

# Fonts cut down to the glyphs the game can draw: a few KB instead of megabytes.
set(WG_FONT_game /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf)
set(WG_FONT_icons /usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf)
set(WG_FONT_fallback /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
foreach(role game icons fallback)
  if(NOT EXISTS ${WG_FONT_${role}})
    message(FATAL_ERROR "Font missing: ${WG_FONT_${role}} (install fonts-quicksand fonts-materialdesignicons-webfont fonts-dejavu-core)")
  endif()
endforeach()
# fontTools belongs to the interpreter that runs pyftsubset, which need not be the first python3.
file(STRINGS ${WG_PYFTSUBSET} WG_PYFTSUBSET_SHEBANG LIMIT_COUNT 1 REGEX "^#!")
string(REGEX REPLACE "^#! *([^ ]+).*$" "\\1" WG_PYFTSUBSET_PYTHON "${WG_PYFTSUBSET_SHEBANG}")
set(WG_FONT_PYTHON)
foreach(candidate ${WG_PYTHON} ${WG_PYFTSUBSET_PYTHON})
  execute_process(COMMAND ${candidate} -c "import fontTools.subset" RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(rc EQUAL 0)
    set(WG_FONT_PYTHON ${candidate})
    break()
  endif()
endforeach()
if(NOT WG_FONT_PYTHON)
  message(FATAL_ERROR "No python3 with fontTools (install fonttools)")
endif()
file(GLOB_RECURSE WG_CONTENT_FILES CONFIGURE_DEPENDS content/*.json)
file(GLOB_RECURSE WG_GLYPH_INPUTS CONFIGURE_DEPENDS content/*.json game/*.cpp game/*.h engine/*.cpp engine/*.h app/*.cpp)
add_custom_command(OUTPUT ${WG_PACK}/glyphs.txt ${WG_PACK}/fallback-glyphs.txt
  COMMAND ${WG_PYTHON} ${WG_WEB}/tools/font_glyphs.py ${CMAKE_SOURCE_DIR} ${WG_PACK}/glyphs.txt ${WG_PACK}/fallback-glyphs.txt
  DEPENDS ${WG_WEB}/tools/font_glyphs.py ${WG_GLYPH_INPUTS} VERBATIM)
set(WG_PACK_FILES ${WG_PACK}/fonts/game.ttf ${WG_PACK}/fonts/icons.ttf ${WG_PACK}/fonts/fallback.ttf)
add_custom_command(OUTPUT ${WG_PACK_FILES}
  COMMAND ${WG_FONT_PYTHON} ${WG_WEB}/tools/cut_fonts.py ${WG_PACK}/glyphs.txt ${WG_PACK}/fallback-glyphs.txt
          ${WG_PACK}/fonts ${WG_FONT_game} ${WG_FONT_icons} ${WG_FONT_fallback}
  DEPENDS ${WG_WEB}/tools/cut_fonts.py ${WG_PACK}/glyphs.txt ${WG_PACK}/fallback-glyphs.txt
          ${WG_FONT_game} ${WG_FONT_icons} ${WG_FONT_fallback} VERBATIM)
add_custom_command(OUTPUT ${WG_PACK}/content.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${WG_PACK}/content
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/content ${WG_PACK}/content
  COMMAND ${CMAKE_COMMAND} -E touch ${WG_PACK}/content.stamp
  DEPENDS ${WG_CONTENT_FILES} VERBATIM)
# The content and fonts as one file, app.data, and its index (each file's path and place), loaded
# with the game's script: the page downloads the file, the game reads its files from it
# (page/content.js). The index names paths only: no build path in app.js.
add_custom_command(OUTPUT ${WG_SITE}/app.data ${WG_PACK}/data.js
  COMMAND ${WG_PYTHON} ${WG_WEB}/tools/pack_data.py ${WG_SITE}/app.data ${WG_PACK}/data.js
          ${WG_PACK}/content@/content ${WG_PACK}/fonts@/fonts
  DEPENDS ${WG_WEB}/tools/pack_data.py ${WG_PACK_FILES} ${WG_PACK}/content.stamp VERBATIM)
add_custom_target(wg_web_pack DEPENDS ${WG_PACK_FILES} ${WG_PACK}/content.stamp ${WG_PACK}/data.js)

# The same app sources as the desktop's, with the page's hooks from app/web.
file(GLOB WG_WEB_APP_SOURCES CONFIGURE_DEPENDS app/*.cpp app/web/*.cpp)
add_executable(wordgame ${WG_WEB_APP_SOURCES})
set_property(SOURCE app/CommandLine.cpp APPEND PROPERTY COMPILE_DEFINITIONS WG_VERSION="${PROJECT_VERSION}")
wg_include_root(wordgame app)
target_include_directories(wordgame PRIVATE ${CMAKE_SOURCE_DIR}/app)
target_link_libraries(wordgame PRIVATE wg_game wg_web)
add_dependencies(wordgame wg_web_pack)
# emscripten finds the closure compiler through its config, which the environment may override.
set_property(TARGET wordgame PROPERTY RULE_LAUNCH_LINK
  "${CMAKE_COMMAND} -E env EM_CLOSURE_COMPILER=${WG_TOOL_google_closure_compiler}")
set_target_properties(wordgame PROPERTIES OUTPUT_NAME app SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${WG_SITE}
  LINK_DEPENDS "${WG_WEB}/tools/make_icons.py;${WG_WEB}/page/externs.js;${WG_WEB}/page/library.js;${WG_WEB}/page/folder.js;${WG_WEB}/page/prelude.js;${WG_WEB}/page/content.js;${WG_WEB}/page/progress.js;${WG_WEB}/page/index.html;${WG_WEB}/page/manifest.json;${WG_PACK}/data.js")
target_link_options(wordgame PRIVATE
  -Oz --closure 1 "SHELL:--closure-args=--externs=${WG_WEB}/page/externs.js" -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2 -sMALLOC=emmalloc
  -sSUPPORT_LONGJMP=0 -sTEXTDECODER=2 -sHTML5_SUPPORT_DEFERRING_USER_SENSITIVE_REQUESTS=0
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0 -sGL_EXTENSIONS_IN_PREFIXED_FORMAT=0 -sGL_POOL_TEMP_BUFFERS=0
  # The renderer asks for one extension that needs no help, and never calls glGetError.
  -sGL_SUPPORT_SIMPLE_ENABLE_EXTENSIONS=0 -sGL_TRACK_ERRORS=0
  # No file system of emscripten's: the game's files are a folder of the page's own (page/folder.js).
  -sFILESYSTEM=0 "SHELL:--js-library ${WG_WEB}/page/folder.js"
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_wordgame_back "SHELL:--js-library ${WG_WEB}/page/library.js"
  # What the page calls, and the only Module fields emscripten reads that the page sets.
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString
  -sINCOMING_MODULE_JS_API=arguments,canvas,instantiateWasm,onAbort,preRun,print,printErr
  "SHELL:--pre-js ${WG_PACK}/data.js" "SHELL:--pre-js ${WG_WEB}/page/content.js"
  "SHELL:--pre-js ${WG_WEB}/page/prelude.js" "SHELL:--pre-js ${WG_WEB}/page/progress.js")

# The page around it; the service worker's cache is named after a hash of everything served.
# emscripten optimises the wasm before it drops the exports its JavaScript does not use: one more
# pass after the link removes what they alone kept (--converge gains 70 bytes gzip, loses 300
# brotli). Its features and assumptions are those of emscripten's own run: the MVP and
# -fwasm-exceptions, memory zeroed at the start and its first KB unused.
add_custom_command(TARGET wordgame POST_BUILD
  COMMAND ${WG_WASM_OPT} -Oz --low-memory-unused --zero-filled-memory --mvp-features --enable-exception-handling
          ${WG_SITE}/app.wasm -o ${WG_SITE}/app.wasm
  COMMAND ${WG_NODE} ${WG_TERSER} ${WG_SITE}/app.js --compress passes=2 --mangle reserved=[Module] --toplevel
          --output ${WG_SITE}/app.js
  COMMAND ${CMAKE_COMMAND} -E copy ${WG_WEB}/page/index.html ${WG_WEB}/page/manifest.json
          ${WG_WEB}/page/screenshot-menu.png ${WG_WEB}/page/screenshot-play.png ${WG_SITE}
  COMMAND ${WG_PYTHON} ${WG_WEB}/tools/make_icons.py ${WG_SITE}
  COMMAND ${CMAKE_COMMAND} -DSITE=${WG_SITE} -P ${WG_WEB}/tools/StampPage.cmake
  COMMAND ${WG_PYTHON} ${WG_WEB}/tools/minify_page.py ${WG_SITE}/index.html ${WG_NODE} ${WG_TERSER}
  COMMAND ${CMAKE_COMMAND} -DSITE=${WG_SITE} -DTEMPLATE=${WG_WEB}/page/sw.js.in -P ${WG_WEB}/tools/StampWorker.cmake
  COMMAND ${WG_NODE} ${WG_TERSER} ${WG_SITE}/sw.js --compress passes=2 --mangle --output ${WG_SITE}/sw.js
  VERBATIM)
# EM_ASM names its arguments $0, $1, ...
target_compile_options(wg_web PRIVATE -Wno-dollar-in-identifier-extension)
target_compile_options(wordgame PRIVATE -Wno-dollar-in-identifier-extension)
