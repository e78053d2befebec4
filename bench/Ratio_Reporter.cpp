/*
 * Holds back benchmark results until the runs they are measured against have times, then prints
 * them with the ratio added. ReportRuns files each comparable time in a map by name and statistic,
 * then tries every waiting batch through Add_Ratio. Finalize prints what still waits and builds
 * the table from the same map. Compare must come before the runs it concerns are reported, since a
 * run that no pair names is not held back.
 */
#include "bench/Ratio_Reporter.h"

#include <cstdio>
#include <ostream>

namespace numwords {
namespace bench {
namespace {

// Repetitions give a mean, a median and so on; each is compared with the same statistic, and
// only those two are compared at all.
bool Comparable(const benchmark::BenchmarkReporter::Run& run) {
  return !run.error_occurred && (run.aggregate_name.empty() || run.aggregate_name == "mean" ||
                                 run.aggregate_name == "median");
}

std::string Key(const std::string& name, const std::string& statistic) {
  return name + "|" + statistic;
}

}  // namespace

void Ratio_Reporter::Compare(const std::string& ours, const std::string& yardstick,
                             const std::string& counter) {
  pairs.push_back(Pair{ours, yardstick, counter});
}

bool Ratio_Reporter::Add_Ratio(Run& run) const {
  // A run that takes no ratio must not hold up its batch.
  if (!Comparable(run)) return true;
  for (const Pair& pair : pairs) {
    if (pair.ours != run.run_name.function_name) continue;
    const auto yardstick = times.find(Key(pair.yardstick, run.aggregate_name));
    if (yardstick == times.end()) return false;
    const double time = run.GetAdjustedRealTime();
    // A yardstick of 300 ns against 100 of ours gives 3; both runs must use the same time unit.
    if (time > 0) run.counters[pair.counter] = benchmark::Counter(yardstick->second / time);
  }
  return true;
}

void Ratio_Reporter::ReportRuns(const std::vector<Run>& runs) {
  // Times go in first, so that a yardstick in the same batch is found.
  for (const Run& run : runs) {
    if (Comparable(run)) {
      times[Key(run.run_name.function_name, run.aggregate_name)] = run.GetAdjustedRealTime();
    }
  }
  waiting.push_back(runs);
  // Everything whose yardstick is known goes out now, this batch and any that waited for it.
  std::vector<std::vector<Run>> still_waiting;
  for (std::vector<Run>& batch : waiting) {
    bool ready = true;
    // Add_Ratio stands before && so that it is called for every run, even after one came back
    // false: Finalize may print the batch with the counters it has by then.
    for (Run& run : batch) ready = Add_Ratio(run) && ready;
    if (ready) {
      benchmark::ConsoleReporter::ReportRuns(batch);
    } else {
      still_waiting.push_back(batch);
    }
  }
  waiting.swap(still_waiting);
}

void Ratio_Reporter::Finalize() {
  // Batches whose yardstick failed or never ran end up here and are printed without that ratio.
  for (const std::vector<Run>& batch : waiting) benchmark::ConsoleReporter::ReportRuns(batch);
  waiting.clear();
  Print_Table();
  benchmark::ConsoleReporter::Finalize();
}

void Ratio_Reporter::Print_Table() {
  // Medians when there were repetitions, else the single runs.
  const auto time_of = [this](const std::string& name, double& time) {
    for (const char* statistic : {"median", ""}) {
      const auto found = times.find(Key(name, statistic));
      if (found != times.end()) {
        time = found->second;
        return true;
      }
    }
    return false;
  };
  std::ostream& out = GetOutputStream();
  out << "\n| ours | ns per number | ICU | ns per number | ICU / ours |\n"
      << "|---|---:|---|---:|---:|\n";
  for (const Pair& pair : pairs) {
    double ours = 0;
    double yardstick = 0;
    if (!time_of(pair.ours, ours) || !time_of(pair.yardstick, yardstick) || ours <= 0) continue;
    char row[256];
    std::snprintf(row, sizeof row, "| %s | %.0f | %s | %.0f | %.2f |\n", pair.ours.c_str(), ours,
                  pair.yardstick.c_str(), yardstick, yardstick / ours);
    out << row;
  }
  out.flush();
}

}  // namespace bench
}  // namespace numwords
