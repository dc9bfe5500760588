// Google Benchmark's interface as far as the program's benchmarks use it
// (speed/speed_bench.cc), for WebAssembly, where Debian has no Google
// Benchmark: State iterated in a range-for, iterations(),
// SetBytesProcessed, DoNotOptimize and BENCHMARK. Each benchmark runs for
// at least half a second of wall time, in rounds that grow tenfold, and
// the main (main.cc) prints the time per iteration of the last round,
// as Google Benchmark's "Time" column does.
#ifndef SPEED_WASM32_EMSCRIPTEN_BENCHMARK_H_
#define SPEED_WASM32_EMSCRIPTEN_BENCHMARK_H_

#include <cstdint>
#include <vector>

namespace benchmark {

class State {
 public:
  explicit State(std::int64_t iterations) : iterations_(iterations) {}

  // What `for (auto _ : state)` names, and may leave unused.
  struct __attribute__((unused)) Value {};
  struct Iterator {
    std::int64_t left;
    bool operator!=(const Iterator& /*end*/) const { return left != 0; }
    void operator++() { --left; }
    Value operator*() const { return {}; }
  };
  Iterator begin() const { return {iterations_}; }
  Iterator end() const { return {0}; }

  std::int64_t iterations() const { return iterations_; }
  void SetBytesProcessed(std::int64_t bytes) { bytes_ = bytes; }
  std::int64_t BytesProcessed() const { return bytes_; }

 private:
  std::int64_t iterations_;
  std::int64_t bytes_ = 0;
};

// Keeps `value` from being optimised away.
template <class Value>
inline void DoNotOptimize(Value&& value) {
  asm volatile("" : : "r"(&value) : "memory");
}

namespace internal {

struct Benchmark {
  const char* name;
  void (*run)(State&);
};

// The program's benchmarks, in the order they are declared.
inline std::vector<Benchmark>& Registered() {
  static std::vector<Benchmark> benchmarks;
  return benchmarks;
}

inline int Register(const char* name, void (*run)(State&)) {
  Registered().push_back({name, run});
  return 0;
}

}  // namespace internal
}  // namespace benchmark

#define SPEED_BENCHMARK_CONCAT2(a, b) a##b
#define SPEED_BENCHMARK_CONCAT(a, b) SPEED_BENCHMARK_CONCAT2(a, b)
#define BENCHMARK(function)                                                         \
  [[maybe_unused]] static const int SPEED_BENCHMARK_CONCAT(kRegistered, __LINE__) = \
      ::benchmark::internal::Register(#function, function)

#endif  // SPEED_WASM32_EMSCRIPTEN_BENCHMARK_H_
