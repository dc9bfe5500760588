// The main of the stand-in for Google Benchmark (include/benchmark/benchmark.h):
// runs every benchmark in rounds of 1, 10, 100... iterations until one
// lasts half a second, and prints its name and, per iteration of the last
// round, the wall time and the processor time, as Google Benchmark's "Time"
// and "CPU" columns do. On a machine busy with other work the processor
// time is the steadier of the two. `--benchmark_filter=TEXT` runs only the
// benchmarks whose names contain TEXT (Google Benchmark's takes a regular
// expression), so that a profile can be taken of one of them.
#include <emscripten.h>

#include <chrono>
#include <cstdio>
#include <string_view>

#include "benchmark/benchmark.h"

namespace {

// The processor time Node.js has used, user and system, in microseconds:
// Emscripten's clock_gettime has no CLOCK_PROCESS_CPUTIME_ID.
EM_JS(double, ProcessorMicroseconds, (), {
  const usage = process.cpuUsage();
  return usage.user + usage.system;
});

}  // namespace

int main(int argc, char** argv) {
  using Clock = std::chrono::steady_clock;
  constexpr std::string_view kFilterOption = "--benchmark_filter=";
  std::string_view filter;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.starts_with(kFilterOption)) filter = argument.substr(kFilterOption.size());
  }
  std::printf("%-32s %14s %14s %14s\n", "Benchmark", "Time", "CPU", "Iterations");
  for (const auto& benchmark : benchmark::internal::Registered()) {
    if (std::string_view(benchmark.name).find(filter) == std::string_view::npos) continue;
    for (std::int64_t iterations = 1;; iterations *= 10) {
      benchmark::State state(iterations);
      const double processorStart = ProcessorMicroseconds();
      const auto start = Clock::now();
      benchmark.run(state);
      const std::chrono::duration<double, std::nano> took = Clock::now() - start;
      const double processorNanoseconds = (ProcessorMicroseconds() - processorStart) * 1e3;
      if (took.count() >= 5e8 || iterations >= 1000000000) {
        const auto perIteration = [iterations](double total) {
          return total / static_cast<double>(iterations);
        };
        std::printf("%-32s %11.0f ns %11.0f ns %14lld\n", benchmark.name,
                    perIteration(took.count()), perIteration(processorNanoseconds),
                    static_cast<long long>(iterations));
        break;
      }
    }
  }
  return 0;
}
