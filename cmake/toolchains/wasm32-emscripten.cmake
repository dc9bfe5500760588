# WebAssembly with Debian 12's Emscripten (package emscripten, 3.1.6): the
# program as a page for browsers (the forms library's web port, forms/web/),
# and the unit tests, which run under Node.js (CMAKE_CROSSCOMPILING_EMULATOR,
# set to node by Emscripten's own platform file).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Emscripten's JavaScript tools need acorn, which Debian keeps among Node.js's
# modules rather than beside Emscripten.
set(CMAKE_CXX_COMPILER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# The program's errors are C++ exceptions: WebAssembly's own
# (-fwasm-exceptions, with the libraries Emscripten builds for them),
# compiled into every object and linked into every program alike. With
# Emscripten's JavaScript exceptions instead, every call that may throw
# where a destructor is waiting goes out to JavaScript and back, and a
# report took about twice as long.
#
# The C++ library's strings are compiled with the program rather than taken
# from the library's own copy (_LIBCPP_DISABLE_EXTERN_TEMPLATE), and the
# whole program, Emscripten's libraries with it, is optimised at the link
# (-flto): appending a short text is then a few stores, not two calls, one
# of them the C library's copying loop. A report takes about a third less.
#
# These flags are given here alone. scripts/build-web adds only its path
# maps, through CXXFLAGS, which CMake puts before them, and drops the
# configured flags at each configure (-UCMAKE_CXX_FLAGS), so that a change
# here reaches a build folder configured before it.
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions -flto -D_LIBCPP_DISABLE_EXTERN_TEMPLATE=1")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions -flto")

# Debian has no Google Benchmark for WebAssembly: find_package(benchmark)
# finds the stand-in beside this file, enough for the program's benchmarks.
set(benchmark_DIR ${CMAKE_CURRENT_LIST_DIR}/wasm32-emscripten/benchmark)
