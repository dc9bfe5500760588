# speed_add_gtest(<target>): registers a GoogleTest program with CTest. Where
# the program runs on this machine (natively, or under qemu-user for a cross
# build), each of its tests is a CTest test of its own, listed at build time.
# A Windows program runs under Wine, which listing at build time would start
# too: there the whole program is one CTest test.
#
# WebAssembly programs run under Node.js (the emulator): built for Node.js
# alone, with the module compiled as it loads (Node.js 18 and later would
# otherwise fetch the .wasm as a URL, which a file path is not), a memory that
# grows, and the runtime ended at the end of main, so that its output is
# flushed and its exit code is the process's.
function(speed_add_gtest target)
  if(EMSCRIPTEN)
    target_link_options(${target} PRIVATE -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0
                                          -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
  endif()
  if(WIN32)
    speed_add_wine_test(${target} ${target})
  else()
    gtest_discover_tests(${target})
  endif()
endfunction()
