#ifndef NUMWORDS_BENCH_RATIO_REPORTER_H
#define NUMWORDS_BENCH_RATIO_REPORTER_H

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace numwords {
namespace bench {

// The console report, with one counter more on each of our runs: the time of its yardstick (an
// ICU run of the same numbers) divided by its own, so that one run shows how far ahead we are.
// Repetitions may come in any order; a run waits until its yardstick has been reported. At the
// end a table of the medians follows, ready for the README.
class Ratio_Reporter : public benchmark::ConsoleReporter {
 public:
  Ratio_Reporter() : benchmark::ConsoleReporter(OO_None) {}

  // `ours` and `yardstick` are registered benchmark names; the counter is called `counter`.
  void Compare(const std::string& ours, const std::string& yardstick, const std::string& counter);

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  struct Pair {
    std::string ours;
    std::string yardstick;
    std::string counter;
  };

  // Adds the counter to `run`; false when the yardstick's time is not known yet.
  bool Add_Ratio(Run& run) const;
  void Print_Table();

  std::vector<Pair> pairs;                // in the order they were given
  std::map<std::string, double> times;    // ns per number, by name and statistic
  std::vector<std::vector<Run>> waiting;  // our runs whose yardstick is still to come
};

}  // namespace bench
}  // namespace numwords

#endif
