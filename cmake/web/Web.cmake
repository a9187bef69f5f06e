# The browser build: the same sources compiled by emscripten into velmora.js + velmora.wasm.
#
#   emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build-web
#
# Header-only libraries (Boost, GLM, nlohmann/json, fmt, fast_float, spdlog, CLI11, stb) come from the
# system's /usr/include through a folder of links to just those libraries (build-web/web-include),
# added with -isystem: adding /usr/include itself would pull the desktop C library's headers in front
# of emscripten's. The find modules of cmake/web/find answer the engine's find_package calls with
# targets over that folder.

# The site: the page and everything it loads, alone in build-web/site/ (the rest of build-web/ is the
# build tree), so that folder is what a web server serves.
set(VELMORA_WEB_SITE ${CMAKE_BINARY_DIR}/site)

set(VELMORA_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${VELMORA_WEB_INCLUDE})
foreach(library boost glm nlohmann fmt fast_float spdlog CLI stb)
  if(NOT EXISTS /usr/include/${library})
    message(FATAL_ERROR "The browser build needs the headers of ${library} in /usr/include/${library} (bash scripts/setup web)")
  endif()
  if(NOT IS_SYMLINK ${VELMORA_WEB_INCLUDE}/${library})
    file(CREATE_LINK /usr/include/${library} ${VELMORA_WEB_INCLUDE}/${library} SYMBOLIC)
  endif()
endforeach()

# cmake/web/include first: its <coroutine> stands in for the one libc++ 13 lacks.
include_directories(SYSTEM ${CMAKE_CURRENT_LIST_DIR}/include ${VELMORA_WEB_INCLUDE})
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/find)
set(CLI11_DIR ${CMAKE_CURRENT_LIST_DIR}/config CACHE PATH "CLI11 for the browser build (header-only)" FORCE)

# Without -fwasm-exceptions emscripten compiles every throw into an abort and every catch away; the
# game's errors (a refused seating, an unaffordable zone) are caught exceptions, so they must work.
# -mtail-call: the coroutine bodies' symmetric transfer is a tail call.
add_compile_options(-fwasm-exceptions -mtail-call)
# clang 14 warns that the coroutine types it finds through <experimental/coroutine> will have to come
# from <coroutine> in LLVM 15; this libc++ has nothing else to offer, and our <coroutine> already
# gives them their standard names.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions -mtail-call)

# Linking at -O2 runs emscripten's JavaScript optimiser under node, which needs Debian's acorn: every
# link is given NODE_PATH, so the build needs nothing set by hand.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# Test programs run under node on the machine's own files (the content folder, temporary folders).
# Their objects are optimised as the game's are; their link is not (-O1): the link-time optimiser took
# about 10 s a program, most of the web build's time on two cores, for tests that run in seconds.
include(${CMAKE_CURRENT_LIST_DIR}/Node.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR "${VELMORA_NODE}" CACHE STRING "" FORCE)
set(VELMORA_WEB_TEST_LINK_OPTIONS -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -O1)

# What the browser build leaves out (paths relative to the repository): test programs that start other
# processes, use a display or the SQLite file, and those that link the whole engine, whose start-up
# in the browser wants the page's IndexedDB and the navigation module beside the program. The engine's
# areas are tested under node one by one.
set(VELMORA_WEB_LEAVE_OUT
  tests/platform/physics
  tests/app tests/proof tests/architecture tests/install tests/balance tests/fuzz tests/scenario tests/support
  tests/model tests/currency tests/buyzone tests/levels tests/presenter tests/services tests/tools tests/tutorial
  tests/view tests/analytics
  tests/platform/render
)
# The engine areas whose sources are the same on both platforms are tested by the desktop build.
# Their test programs under node show that the browser's compiler and library make the same of them,
# but cost CI minutes that the areas with browser code of their own (core's numbers as text, JSON, the
# store, navigation, window, sound) need more; VELMORA_WEB_ALL_TESTS builds them too.
option(VELMORA_WEB_ALL_TESTS "Also build the engine's platform-independent test programs for node" OFF)
if(NOT VELMORA_WEB_ALL_TESTS)
  list(APPEND VELMORA_WEB_LEAVE_OUT
    tests/platform/animation tests/platform/input tests/platform/integration tests/platform/math
    tests/platform/particles tests/platform/scene tests/platform/tween tests/platform/ui)
endif()
# The benchmarks, the fuzzers and the desktop package have no browser form.
set(VELMORA_BUILD_BENCH OFF)
set(VELMORA_FUZZERS OFF)
# The game itself, for the page (app/web); OFF builds only the engine's platform-free areas and their tests.
option(VELMORA_WEB_GAME "Build the game for the browser, not only the engine" ON)
if(NOT VELMORA_WEB_GAME)
  list(APPEND VELMORA_WEB_LEAVE_OUT platform/render platform/window platform/audio platform/runtime tests/platform/window)
endif()
