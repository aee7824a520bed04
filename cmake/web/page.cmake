# The web page: the program linked for the browser, its content and fonts packed beside it, and
# the page's own files, laid out in LINKMOJI_WEB_PAGE_DIR (build/web) by cmake/web/stage_page.cmake.
set(LINKMOJI_WEB_PAGE_DIR "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "Where the web page is laid out")
set(page_src ${PROJECT_SOURCE_DIR}/src/app/web/page)

# The fonts go where the game looks for them on a Debian desktop; the colour emoji font only
# with the pictures the content and the game use (tools/web/emoji_subset.py).
set(emoji_font ${CMAKE_BINARY_DIR}/fonts/NotoColorEmoji.ttf)
set(ui_fonts /usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf)
file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*)
file(GLOB_RECURSE game_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.hpp)
# (Debian's python3, which has fontTools from python3-fonttools.)
add_custom_command(OUTPUT ${emoji_font}
  COMMAND ${PROJECT_SOURCE_DIR}/tools/web/emoji_subset.py
          --font /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf --out ${emoji_font}
          --scan ${PROJECT_SOURCE_DIR}/content ${PROJECT_SOURCE_DIR}/src
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/web/emoji_subset.py ${content_files} ${game_sources}
  COMMENT "Colour emoji font with the pictures the game uses"
  VERBATIM)
add_custom_target(linkmoji_web_fonts DEPENDS ${emoji_font})
add_dependencies(linkmoji linkmoji_web_fonts)

# The content as the page ships it: the sounds in 4-bit ADPCM (tools/web/pack_content.py).
set(web_content ${CMAKE_BINARY_DIR}/content)
set(web_content_stamp ${CMAKE_BINARY_DIR}/content.stamp)
add_custom_command(OUTPUT ${web_content_stamp}
  COMMAND ${PROJECT_SOURCE_DIR}/tools/web/pack_content.py ${PROJECT_SOURCE_DIR}/content ${web_content}
  COMMAND ${CMAKE_COMMAND} -E touch ${web_content_stamp}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/web/pack_content.py ${content_files}
  COMMENT "Content for the web page"
  VERBATIM)
add_custom_target(linkmoji_web_content DEPENDS ${web_content_stamp})
add_dependencies(linkmoji linkmoji_web_content)

# SHELL: keeps each --preload-file with its file (CMake folds repeated options into one).
set(packed "SHELL:--preload-file ${web_content}@/content"
           "SHELL:--preload-file ${emoji_font}@/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf")
foreach(font ${ui_fonts})
  list(APPEND packed "SHELL:--preload-file ${font}@${font}")
endforeach()
target_link_options(linkmoji PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1 -sENVIRONMENT=web
  -sMAX_WEBGL_VERSION=2 -lidbfs.js
  # SDL's sound and timers call these page-side helpers of Emscripten's.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/cmake/web/library_functions.json
  -sEXPORTED_RUNTIME_METHODS=[FS,ccall,UTF8ToString]
  "SHELL:--pre-js ${page_src}/pre.js"
  ${packed})
set_property(TARGET linkmoji APPEND PROPERTY LINK_DEPENDS ${page_src}/pre.js ${emoji_font} ${web_content_stamp})

add_custom_command(TARGET linkmoji POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DPAGE_SRC=${page_src}
          -DICONS=${PROJECT_SOURCE_DIR}/data/icons -DOUT=${LINKMOJI_WEB_PAGE_DIR} -DVERSION=${PROJECT_VERSION}
          -P ${PROJECT_SOURCE_DIR}/cmake/web/stage_page.cmake
  COMMENT "Web page in ${LINKMOJI_WEB_PAGE_DIR}"
  VERBATIM)
