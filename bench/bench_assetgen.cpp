// Time to generate the whole asset tree (every image, sound effect and music track, and the contact
// sheet), as the build does it. Three runs; read the median. The goal is under 30 s.
//
//   budget_share  time of one run / 30 s
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void BM_GenerateAssetTree(benchmark::State& state) {
#ifndef POLARIM_ASSETGEN
  state.SkipWithError("built without the asset generator");
  for (auto _ : state) {
  }
#else
  const std::filesystem::path out =
      std::filesystem::temp_directory_path() / ("polarim-bench-assets-" + std::to_string(::getpid()));
  const std::string command = std::string("\"") + POLARIM_ASSETGEN + "\" \"" + out.string() + "\"";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("the generator failed");
  }
  std::error_code ignored;
  std::filesystem::remove_all(out, ignored);
  state.counters["budget_share"] =
      benchmark::Counter(30.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
#endif
}
BENCHMARK(BM_GenerateAssetTree)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
