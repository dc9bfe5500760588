// The main of the stand-in for Google Benchmark (include/benchmark/benchmark.h):
// runs every benchmark in rounds of 1, 10, 100... iterations until one
// lasts half a second, and prints its name and time per iteration.
#include <chrono>
#include <cstdio>

#include "benchmark/benchmark.h"

int main() {
  using Clock = std::chrono::steady_clock;
  std::printf("%-32s %14s %14s\n", "Benchmark", "Time", "Iterations");
  for (const auto& benchmark : benchmark::internal::Registered()) {
    for (std::int64_t iterations = 1;; iterations *= 10) {
      benchmark::State state(iterations);
      const auto start = Clock::now();
      benchmark.run(state);
      const std::chrono::duration<double, std::nano> took = Clock::now() - start;
      if (took.count() >= 5e8 || iterations >= 1000000000) {
        std::printf("%-32s %11.0f ns %14lld\n", benchmark.name,
                    took.count() / static_cast<double>(iterations),
                    static_cast<long long>(iterations));
        break;
      }
    }
  }
  return 0;
}
