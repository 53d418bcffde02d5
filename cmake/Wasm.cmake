# The program for a web browser, with Qt for WebAssembly (tools/wasm/build.sh): the page
# and Qt's loader, the data files packed for Emscripten's file system, the fonts the
# windows ask for compiled in. Nothing here for any other platform.
#
# VEXORA_WASM_SITE is the folder made for a web server to hand out: index.html with its
# script and style (vexora-page.js, vexora-page.css), Qt's qtloader.js, vexora.js,
# vexora.wasm, vexora.data, the icons, the web app manifest and the service worker, each
# with gzip and brotli copies.
if(NOT EMSCRIPTEN)
  return()
endif()

set(VEXORA_WASM_SITE ${CMAKE_BINARY_DIR}/site CACHE PATH "The folder a web server hands out")
set(VEXORA_WASM_FONT_DIR /usr/share/fonts/truetype/liberation CACHE PATH
    "Debian's Liberation fonts (fonts-liberation)")


find_program(VEXORA_PYTHON python3 REQUIRED)

# The faces the windows use (sans regular, bold and bold italic, serif bold italic), cut
# down to the letters of the page's languages and of every text it can show
# (tools/wasm/subset-fonts.py): the whole faces were a third of the download.
set(VEXORA_WASM_FONTS)
set(VEXORA_WASM_FONTS_CUT)
set(fonts_dir ${CMAKE_CURRENT_BINARY_DIR}/browser-fonts)
foreach(face LiberationSans-Regular LiberationSans-Bold LiberationSans-BoldItalic
             LiberationSerif-BoldItalic)
  if(NOT EXISTS ${VEXORA_WASM_FONT_DIR}/${face}.ttf)
    message(FATAL_ERROR "${VEXORA_WASM_FONT_DIR}/${face}.ttf is missing (Debian: fonts-liberation)")
  endif()
  list(APPEND VEXORA_WASM_FONTS ${VEXORA_WASM_FONT_DIR}/${face}.ttf)
  list(APPEND VEXORA_WASM_FONTS_CUT ${fonts_dir}/${face}.ttf)
endforeach()
file(GLOB font_texts CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../translations/*.ts)
foreach(file IN LISTS VEXORA_DATA_SET)
  if(file MATCHES "\\.txt$")
    list(APPEND font_texts ${VEXORA_DATA_DIR}/${file})
  endif()
endforeach()
add_custom_command(OUTPUT ${VEXORA_WASM_FONTS_CUT}
  COMMAND ${VEXORA_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/../tools/wasm/subset-fonts.py
          --out ${fonts_dir} --texts ${font_texts} -- ${VEXORA_WASM_FONTS}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../tools/wasm/subset-fonts.py ${VEXORA_WASM_FONTS}
          ${font_texts}
  COMMENT "Cutting the page's fonts down to its letters")
qt_add_resources(vexora vexora_browser_fonts PREFIX /fonts BASE ${fonts_dir}
                 FILES ${VEXORA_WASM_FONTS_CUT} OPTIONS --no-zstd)

# The data set goes where the program looks for it, beside the program, which is the
# root of Emscripten's file system; the page downloads it as vexora.data. The languages
# share most pictures byte for byte: each is packed once, and its other names become
# links to it as the program starts (tools/wasm/pack-data.py).
set(VEXORA_WASM_DATA_FILES ${VEXORA_DATA_SET})
list(TRANSFORM VEXORA_WASM_DATA_FILES PREPEND ${VEXORA_DATA_DIR}/)
set(VEXORA_WASM_DATA_STAGE ${CMAKE_CURRENT_BINARY_DIR}/wasm-data)
set(VEXORA_WASM_DATA_LINKS ${CMAKE_CURRENT_BINARY_DIR}/wasm-data-links.js)
add_custom_command(
  OUTPUT ${VEXORA_WASM_DATA_LINKS}
  COMMAND ${VEXORA_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/../tools/wasm/pack-data.py
          --data-dir ${VEXORA_DATA_DIR} --list ${CMAKE_CURRENT_BINARY_DIR}/data-set.txt
          --stage ${VEXORA_WASM_DATA_STAGE} --links-js ${VEXORA_WASM_DATA_LINKS}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../tools/wasm/pack-data.py ${VEXORA_WASM_DATA_FILES}
          ${CMAKE_CURRENT_BINARY_DIR}/data-set.txt
  COMMENT "Packing the data set, each picture once"
  VERBATIM)
add_custom_target(vexora_wasm_data DEPENDS ${VEXORA_WASM_DATA_LINKS})
add_dependencies(vexora vexora_wasm_data)
target_link_options(vexora PRIVATE
  "SHELL:--preload-file ${VEXORA_WASM_DATA_STAGE}@/"
  "SHELL:--pre-js ${VEXORA_WASM_DATA_LINKS}"
  # No eval or new Function in the glue code, so that the page's policy can forbid them.
  "SHELL:-s DYNAMIC_EXECUTION=0")
set_target_properties(vexora PROPERTIES
  LINK_DEPENDS "${VEXORA_WASM_DATA_FILES};${VEXORA_WASM_DATA_LINKS}"
  # The loader sets the environment (the language) through ENV.
  QT_WASM_EXTRA_EXPORTED_METHODS ENV)

# What qt_add_executable adds for the browser: Qt's loader and the runtime's exports.
qt_finalize_target(vexora)

# The folder to serve: our page in place of Qt's, the program, the loader and the icons,
# with the page's Content-Security-Policy, its service worker and compressed copies
# (tools/wasm/make-site.py).
find_program(VEXORA_BROTLI brotli)
if(NOT VEXORA_BROTLI)
  message(FATAL_ERROR "brotli not found (Debian: brotli); the page's files get brotli copies")
endif()
set(VEXORA_PAGE_DIR ${CMAKE_CURRENT_LIST_DIR}/../resources/wasm)
add_custom_command(TARGET vexora POST_BUILD
  COMMAND ${VEXORA_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/../tools/wasm/make-site.py
          --site ${VEXORA_WASM_SITE} --version ${PROJECT_VERSION} --page-dir ${VEXORA_PAGE_DIR}
          --texts ${CMAKE_BINARY_DIR}/page-texts.json
          --brotli ${VEXORA_BROTLI}
          $<TARGET_FILE_DIR:vexora>/vexora.js $<TARGET_FILE_DIR:vexora>/vexora.wasm
          $<TARGET_FILE_DIR:vexora>/vexora.data $<TARGET_FILE_DIR:vexora>/qtloader.js
          ${CMAKE_CURRENT_LIST_DIR}/../resources/pictures/vexora-64.png
          ${CMAKE_CURRENT_LIST_DIR}/../resources/pictures/vexora-192.png
          ${CMAKE_CURRENT_LIST_DIR}/../resources/pictures/vexora-512.png
  COMMENT "Making the page in ${VEXORA_WASM_SITE}")
set_property(TARGET vexora APPEND PROPERTY LINK_DEPENDS
             ${VEXORA_PAGE_DIR}/index.html ${VEXORA_PAGE_DIR}/vexora-page.js
             ${VEXORA_PAGE_DIR}/vexora-page.css ${VEXORA_PAGE_DIR}/sw.js.in
             ${VEXORA_PAGE_DIR}/manifest.webmanifest ${CMAKE_BINARY_DIR}/page-texts.json)

# Under Node: the data layer's test, which needs no window, and the data layer's reading
# of a data folder that the browser test takes its answers from (tests/vexora_dataset.cpp,
# through tools/vexora_data.py). The window tests need a platform, and Qt for
# WebAssembly has but the browser page's; tools/wasm/build.sh tries the program in a
# browser instead.
option(VEXORA_WASM_NODE_TESTS "Build the data-layer test for Node" ON)
find_program(VEXORA_NODE node)
set(VEXORA_NODE_RUN ${CMAKE_CURRENT_LIST_DIR}/../tools/wasm/node-run.js)
function(vexora_node_program name source)
  add_executable(${name} ${source})
  # Qt Core speaks to the browser through embind, which qt_add_executable would add.
  target_link_libraries(${name} PRIVATE vexora_data embind ${ARGN})
  # Data folders are read where they stand: under Node the program's file system is the
  # machine's own.
  target_link_options(${name} PRIVATE "SHELL:-s NODERAWFS=1")
  # main()'s result becomes Node's exit status.
  target_link_options(${name} PRIVATE "SHELL:-s EXIT_RUNTIME=1")
endfunction()
if(VEXORA_NODE)
  vexora_node_program(vexora_dataset ${CMAKE_CURRENT_LIST_DIR}/../tests/vexora_dataset.cpp)
  # The command the scripts run, as on the desktop: vexora_dataset FOLDER...
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/vexora_dataset
       CONTENT "#!/bin/sh\nexec '${VEXORA_NODE}' '${VEXORA_NODE_RUN}' '$<TARGET_FILE:vexora_dataset>' \"$@\"\n"
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                        WORLD_READ WORLD_EXECUTE)
endif()
if(VEXORA_WASM_NODE_TESTS AND VEXORA_NODE)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  enable_testing()
  vexora_node_program(tst_data ${CMAKE_CURRENT_LIST_DIR}/../tests/tst_data.cpp Qt6::Test)
  target_include_directories(tst_data PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../tests)
  target_compile_definitions(tst_data PRIVATE VEXORA_SOURCE_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
  add_test(NAME tst_data COMMAND ${VEXORA_NODE} ${VEXORA_NODE_RUN} $<TARGET_FILE:tst_data>)
  set_tests_properties(tst_data PROPERTIES ENVIRONMENT "VEXORA_LANG=en" TIMEOUT 300)
endif()
