# The browser build (emcmake): the same layers compiled to WebAssembly. ./web configures it with
# CMAKE_PREFIX_PATH at the libraries tools/web-deps.sh built from Debian's sources.

# libc++ 13 of Emscripten 3.1.6 lacks a few C++20 pieces the game uses; tools/web/compat fills them.
set(MV_WEB_COMPAT ${PROJECT_SOURCE_DIR}/tools/web/compat)
add_compile_options(-fexceptions -fcoroutines-ts -Wno-deprecated-experimental-coroutine
  "SHELL:-isystem ${MV_WEB_COMPAT}" "SHELL:-include ${MV_WEB_COMPAT}/LibcxxCompat.h")

find_package(SDL2 REQUIRED)
find_package(Freetype REQUIRED)
find_package(SDL2_ttf REQUIRED)
# SDL2_image reads PNG with its bundled stb_image, yet its installed config still asks for libpng.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(box2d REQUIRED)
find_package(Threads REQUIRED)
foreach(lib SDL2_ttf SDL2_image SDL2_mixer)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    target_link_libraries(${lib}::${lib} INTERFACE ${lib}::${lib}-static)
  endif()
endforeach()
target_link_libraries(SDL2_ttf::SDL2_ttf INTERFACE Freetype::Freetype)

# Header-only, copied from the Debian package into the prefix so no other /usr/include header leaks in.
find_path(MV_WEB_NLOHMANN nlohmann/json.hpp REQUIRED)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${MV_WEB_NLOHMANN})

# The browser's fetch (engine/web/browser) takes the place of libcurl.
add_library(CURL::libcurl INTERFACE IMPORTED)
