# WebAssembly for the browser page, with Debian's emscripten; the tests run
# under node. Node 18 and later have fetch(), which emscripten 3.1.6's loader
# would use on a file path, so the tests run without it.
find_program(KALTO_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KALTO_NODE} --no-experimental-fetch)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
