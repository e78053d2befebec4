#include "bench/Ratio_Reporter.h"

namespace numwords {
namespace bench {
namespace {

// Repetitions give a mean, a median and so on; each is compared with the same statistic.
std::string Key(const std::string& name, const benchmark::BenchmarkReporter::Run& run) {
  return name + "|" + run.aggregate_name;
}

}  // namespace

void Ratio_Reporter::Compare(const std::string& ours, const std::string& yardstick,
                             const std::string& counter) {
  yardsticks[ours] = Yardstick{yardstick, counter};
}

void Ratio_Reporter::ReportRuns(const std::vector<Run>& runs) {
  std::vector<Run> shown = runs;
  for (Run& run : shown) {
    if (run.error_occurred) continue;
    const std::string& name = run.run_name.function_name;
    const double time = run.GetAdjustedRealTime();
    times[Key(name, run)] = time;
    const auto yardstick = yardsticks.find(name);
    if (yardstick == yardsticks.end() || time <= 0) continue;
    const auto other = times.find(Key(yardstick->second.name, run));
    if (other == times.end()) continue;
    run.counters[yardstick->second.counter] = benchmark::Counter(other->second / time);
  }
  benchmark::ConsoleReporter::ReportRuns(shown);
}

}  // namespace bench
}  // namespace numwords
