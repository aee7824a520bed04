# The libraries of the wasm build: the same targets the desktop build gets from pkg-config and
# find_package, made from the static libraries tools/web/build-libs.sh built from Debian's
# sources (LINKMOJI_WEB_LIBS is the folder it prints).
if(NOT LINKMOJI_WEB_LIBS OR NOT EXISTS "${LINKMOJI_WEB_LIBS}/.complete")
  message(FATAL_ERROR "LINKMOJI_WEB_LIBS must name the folder tools/web/build-libs.sh made (scripts/web-build passes it)")
endif()

# Content errors are C++ exceptions the game catches; the terrain's SSE2 path runs as wasm SIMD;
# a task that hands over to the task it awaits is a tail call.
#
# Only those hand-overs may be tail calls. Clang 14 also turns an ordinary call in tail position
# into one, and when that call passes a struct by value it hands the callee a pointer to a copy
# in the caller's stack frame, which it frees before the jump: the callee's own frame overwrites
# the argument. A polygon collider's new paths went to a garbage collider handle that way, so the
# drag mode's ground never got its shape in the browser. -fno-optimize-sibling-calls keeps the
# tail calls coroutines must make and drops the optional ones.
add_compile_options(-fexceptions -msimd128 -msse2 -mtail-call -fno-optimize-sibling-calls)
add_link_options(-fexceptions)

function(linkmoji_web_library name)
  cmake_parse_arguments(arg "" "" "LIBS;INCLUDES;DEPS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  list(TRANSFORM arg_LIBS PREPEND "${LINKMOJI_WEB_LIBS}/lib/")
  list(TRANSFORM arg_INCLUDES PREPEND "${LINKMOJI_WEB_LIBS}/include/")
  target_link_libraries(${name} INTERFACE ${arg_LIBS} ${arg_DEPS})
  target_include_directories(${name} SYSTEM INTERFACE ${arg_INCLUDES})
endfunction()

linkmoji_web_library(linkmoji_web::png LIBS libpng16.a libz.a INCLUDES .)
linkmoji_web_library(linkmoji_web::freetype LIBS libfreetype.a INCLUDES freetype2 DEPS linkmoji_web::png)
linkmoji_web_library(PkgConfig::SDL2 LIBS libSDL2.a INCLUDES SDL2)
linkmoji_web_library(PkgConfig::SDL2_TTF LIBS libSDL2_ttf.a libharfbuzz.a DEPS PkgConfig::SDL2 linkmoji_web::freetype)
linkmoji_web_library(PkgConfig::SDL2_IMAGE LIBS libSDL2_image.a DEPS PkgConfig::SDL2 linkmoji_web::png)
linkmoji_web_library(PkgConfig::SDL2_MIXER LIBS libSDL2_mixer.a DEPS PkgConfig::SDL2)
linkmoji_web_library(PkgConfig::SQLITE3 LIBS libsqlite3.a INCLUDES .)
linkmoji_web_library(box2d::box2d LIBS libbox2d.a INCLUDES .)
# Header-only: the machine's own copy (the same Debian package the desktop build uses), copied
# into the build tree, since the machine's include folder holds headers of its own C library.
find_path(LINKMOJI_NLOHMANN_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(COPY ${LINKMOJI_NLOHMANN_JSON_INCLUDE}/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/web-include)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/web-include)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
