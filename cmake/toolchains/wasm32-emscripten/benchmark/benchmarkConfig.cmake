# find_package(benchmark) in a WebAssembly build: the stand-in for Google
# Benchmark beside this file (include/benchmark/benchmark.h), whose programs
# run under Node.js as the unit tests do.
if(NOT TARGET benchmark::benchmark_main)
  add_library(speed_wasm_benchmark_main STATIC ${CMAKE_CURRENT_LIST_DIR}/main.cc)
  target_include_directories(speed_wasm_benchmark_main SYSTEM PUBLIC ${CMAKE_CURRENT_LIST_DIR}/include)
  target_compile_features(speed_wasm_benchmark_main PUBLIC cxx_std_20)
  target_link_options(speed_wasm_benchmark_main PUBLIC -sENVIRONMENT=node
                      -sWASM_ASYNC_COMPILATION=0 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
  add_library(benchmark::benchmark_main ALIAS speed_wasm_benchmark_main)
endif()
set(benchmark_FOUND TRUE)
