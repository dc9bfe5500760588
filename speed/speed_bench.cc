// Time per report: the window's starting texts, and texts of 32,767
// characters, the longest an edit box takes.
#include <benchmark/benchmark.h>

#include <string>

#include "speed/speed.h"

namespace {

constexpr std::size_t kLongestText = 32767;

void BM_StartingTexts(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(speed::Report("100", "12,7", U','));
}
BENCHMARK(BM_StartingTexts);

// A mantissa of thousands of digits: every one is read, kept and compared.
void BM_LongTimeText(benchmark::State& state) {
  const std::string time = "12," + std::string(kLongestText - 3, '7');
  for (auto _ : state) benchmark::DoNotOptimize(speed::Report("100", time, U','));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(time.size()));
}
BENCHMARK(BM_LongTimeText);

// An exponent near the limit moves the point across thousands of digits:
// 0,<4997 zeros>1245<zeros>E4999 is 12,45.
void BM_LongTimeTextWithExponent(benchmark::State& state) {
  const std::string head = "0," + std::string(4997, '0') + "1245";
  const std::string time = head + std::string(kLongestText - head.size() - 5, '0') + "E4999";
  for (auto _ : state) benchmark::DoNotOptimize(speed::Report("100", time, U','));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(time.size()));
}
BENCHMARK(BM_LongTimeTextWithExponent);

// The distance is quoted whole in the report.
void BM_LongDistanceText(benchmark::State& state) {
  const std::string distance = std::string(kLongestText - 3, '0') + "100";
  for (auto _ : state) benchmark::DoNotOptimize(speed::Report(distance, "12,7", U','));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(distance.size()));
}
BENCHMARK(BM_LongDistanceText);

}  // namespace
