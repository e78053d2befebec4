#ifndef NUMWORDS_BENCH_RATIO_REPORTER_H
#define NUMWORDS_BENCH_RATIO_REPORTER_H

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace numwords {
namespace bench {

// The console report, with one counter more on each of our runs: the time of its yardstick (an
// ICU run of the same input, run before it) divided by its own, so that one run shows how far
// ahead we are.
class Ratio_Reporter : public benchmark::ConsoleReporter {
 public:
  Ratio_Reporter() : benchmark::ConsoleReporter(OO_None) {}

  // `ours` and `yardstick` are registered benchmark names; the counter is called `counter`.
  void Compare(const std::string& ours, const std::string& yardstick, const std::string& counter);

  void ReportRuns(const std::vector<Run>& runs) override;

 private:
  struct Yardstick {
    std::string name;
    std::string counter;
  };
  std::map<std::string, Yardstick> yardsticks;  // by our benchmark's name
  std::map<std::string, double> times;          // ns per number, by name and statistic
};

}  // namespace bench
}  // namespace numwords

#endif
