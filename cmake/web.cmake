# The web page: the program built by Emscripten, with the page's files beside it.

# CLI11 is headers only; Debian's copy is used as it stands, without the rest of
# the desktop's include folder, which is not Emscripten's.
find_path(VANTOR_CLI11_DIR CLI/CLI.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/cli11)
file(CREATE_LINK ${VANTOR_CLI11_DIR}/CLI ${CMAKE_BINARY_DIR}/cli11/CLI SYMBOLIC)
target_include_directories(vantor_core SYSTEM PUBLIC ${CMAKE_BINARY_DIR}/cli11)

# xxhash.h the same way; there it holds the hash's code itself (XXH_INLINE_ALL), as
# there is no libxxhash to link.
find_file(VANTOR_XXHASH_H xxhash.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH REQUIRED)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/xxhash)
file(CREATE_LINK ${VANTOR_XXHASH_H} ${CMAKE_BINARY_DIR}/xxhash/xxhash.h SYMBOLIC)
target_include_directories(vantor_core SYSTEM PRIVATE ${CMAKE_BINARY_DIR}/xxhash)

# The program ends by unwinding to main, and every mouse poll sleeps through
# Asyncify, inside those unwinding frames.
target_compile_options(vantor_core PUBLIC -fexceptions)
target_link_options(vantor_core PUBLIC -fexceptions)

set(VANTOR_WEB_OUT ${CMAKE_BINARY_DIR}/page CACHE PATH "Where the page's files are written")

# The page's two programs. vantor: the program itself, whose main the page runs,
# with what the page asks of the running turn; built with Asyncify, as every mouse
# poll sleeps. vantor-extras: the page's extras that the first frame never needs
# (the changes since a kept turn, the game's standings, an ally's merge), asked of
# an instance that runs no main, so without Asyncify; the page loads it on first
# use. Each export list (page_bindings.h) decides what of vantor_core either holds.
set(VANTOR_WEB_PROGRAM_EXPORTS _main _malloc _free _vantor_letterbox _vantor_inspect _vantor_sector _vantor_find
    _vantor_geometry _vantor_distance _vantor_turn_summary _vantor_turn_standings _vantor_sector_notes _vantor_note_add _vantor_note_edit
    _vantor_note_remove _vantor_shown_changes _vantor_shown)
set(VANTOR_WEB_EXTRAS_EXPORTS _malloc _free _vantor_changes _vantor_standings _vantor_merge)

function(vantor_web_module target exports)
  list(JOIN exports "," export_list)
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${VANTOR_WEB_OUT}
    SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sMODULARIZE
    -sALLOW_MEMORY_GROWTH
    -sFORCE_FILESYSTEM
    -sENVIRONMENT=web
    -sEXPORTED_FUNCTIONS=[${export_list}]
    -sEXPORTED_RUNTIME_METHODS=[FS,ccall,stringToUTF8,lengthBytesUTF8,UTF8ToString]
    -sDYNAMIC_EXECUTION=0
    # The glue's start does only what the page asks of it (program.js's createInstance).
    -sINCOMING_MODULE_JS_API=[noInitialRun,printErr,print,instantiateWasm,preRun,onAbort]
    -sTEXTDECODER=2)
endfunction()

function(vantor_web_extras target)
  vantor_web_module(${target} "${VANTOR_WEB_EXTRAS_EXPORTS}")
  # An ES module, which program.js imports when the extras are first asked for.
  target_link_options(${target} PRIVATE --no-entry -sEXPORT_ES6 -sEXPORT_NAME=createVantorExtras)
endfunction()

function(vantor_web_page target)
  vantor_web_module(${target} "${VANTOR_WEB_PROGRAM_EXPORTS}")
  target_link_options(${target} PRIVATE
    -sASYNCIFY
    -sASYNCIFY_IMPORTS=[web_wait]
    -sASYNCIFY_STACK_SIZE=131072
    -sEXPORT_NAME=createVantor
    -sINVOKE_RUN=0
    # The glue's start is on the first frame's path.
    --extern-pre-js ${PROJECT_SOURCE_DIR}/cmake/eager_compile.js)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/eager_compile.js)
  set(page ${PROJECT_SOURCE_DIR}/src/platform/web/page)
  set(demo ${PROJECT_SOURCE_DIR}/examples/demo)
  set(out ${VANTOR_WEB_OUT})
  find_program(GZIP gzip REQUIRED)
  find_program(BROTLI brotli REQUIRED)
  find_program(ESBUILD esbuild REQUIRED)
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
  # The colour sets the page offers, each its folder's colors.cfg.
  file(GLOB color_sets LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}/data/color-sets
       ${PROJECT_SOURCE_DIR}/data/color-sets/*)
  # The page's script: page.js and the modules it imports, every one beside it, in
  # the build tree; the page is served one bundle of them (page_bundle.py).
  file(GLOB page_modules CONFIGURE_DEPENDS ${page}/*.js)
  set(modules ${CMAKE_BINARY_DIR}/page-modules)
  # The page's files by name, in the folder to serve: every text file has its gzip
  # and its brotli beside it, for servers that send a precompressed file as it is
  # (nginx's gzip_static and brotli_static, Caddy's precompressed).
  # vantor.html, page.js and sw.js are written by page_bundle.py.
  set(page_text index.html page.css manifest.webmanifest page.js vantor.js vantor.wasm vantor-extras.js
      vantor-extras.wasm colors.cfg sw.js vantor.html
      demo/empire.txt demo/report.txt demo/planet.txt demo/colors.cfg)
  foreach(set_name ${color_sets})
    list(APPEND page_text color-sets/${set_name}/colors.cfg)
  endforeach()
  set(page_list icon.png icon-256.png)
  set(page_text_paths)
  foreach(name ${page_text})
    list(APPEND page_list ${name} ${name}.gz ${name}.br)
    list(APPEND page_text_paths ${out}/${name})
  endforeach()
  list(SORT page_list)
  list(JOIN page_list "\n" page_list_text)
  # tools/web.sh copies these alone into the folder to serve.
  set(page_list_file ${CMAKE_BINARY_DIR}/page-files.txt)
  file(WRITE ${page_list_file} "${page_list_text}\n")
  # Copied on every build: the page's own files change without the program. The
  # default colour table is for a turn opened without colors.cfg.
  add_custom_target(${target}_page ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}/demo
    COMMAND ${CMAKE_COMMAND} -E copy ${page}/index.html ${page}/page.css ${page}/manifest.webmanifest ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${modules}
    COMMAND ${CMAKE_COMMAND} -E copy ${page_modules} ${out}/vantor-extras.js ${modules}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/data/icons/hicolor/64x64/apps/vantor.png ${out}/icon.png
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/data/icons/hicolor/256x256/apps/vantor.png ${out}/icon-256.png
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/data/colors.cfg ${out}/colors.cfg
    COMMAND ${CMAKE_COMMAND} -E copy ${demo}/empire.txt ${demo}/report.txt ${demo}/planet.txt ${demo}/colors.cfg
            ${out}/demo
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/data/color-sets ${out}/color-sets
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/page_bundle.py ${out} ${modules} ${page_list_file} ${ESBUILD}
    COMMAND ${GZIP} -9nkf ${page_text_paths}
    COMMAND ${BROTLI} -q 11 -kf ${page_text_paths}
    DEPENDS ${target} vantor-extras
    VERBATIM)
endfunction()
