// Our spelling and ICU's rule-based spellout, side by side on the same numbers. One iteration is
// one number and every benchmark takes each number of its input once, so the time shown is the
// time per number.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>
#include <unistd.h>

#include <algorithm>
#include <boost/make_shared.hpp>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bench/Icu_Report.h"
#include "bench/Inputs.h"
#include "console/Output_Buffer.h"
#include "driver/Block_Report.h"
#include "driver/Operand_Reports.h"
#include "english/Translator_eng.h"
#include "russian/Translator_rus.h"

namespace numwords {
namespace bench {
namespace {

// Whether a run ended without times: in an error or, from Google Benchmark 1.8 on, skipped with a
// message. 1.8 and later tell both by Run::skipped, 1.7 an error by Run::error_occurred.
bool Failed(const benchmark::BenchmarkReporter::Run& run) {
#if NUMWORDS_BENCHMARK_RUN_SKIPPED
  return run.skipped != benchmark::internal::NotSkipped;
#else
  return run.error_occurred;
#endif
}

// The console report, then a table of our benchmarks each beside ICU's on the same numbers: the
// medians of the repetitions (the single runs when there are none) and ICU's time over ours.
class Table_Reporter : public benchmark::ConsoleReporter {
 public:
  Table_Reporter() : benchmark::ConsoleReporter(OO_None) {}

  // `ours` and `icu` are registered benchmark names; the rows keep the order of the calls.
  void Compare(const std::string& ours, const std::string& icu) { rows.emplace_back(ours, icu); }

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // A benchmark's aggregates are reported after its repetitions, so its median is kept last.
    for (const Run& run : runs) {
      if (!Failed(run) && (run.aggregate_name.empty() || run.aggregate_name == "median")) {
        times[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
  }

  void Finalize() override {
    std::ostream& out = GetOutputStream();
    out << "\n| ours | ns per number | ICU | ns per number | ICU / ours |\n"
        << "|---|---:|---|---:|---:|\n";
    for (const auto& row : rows) {
      const auto ours = times.find(row.first);
      const auto icu = times.find(row.second);
      if (ours == times.end() || icu == times.end()) continue;
      char line[256];
      std::snprintf(line, sizeof line, "| %s | %.0f | %s | %.0f | %.2f |\n", row.first.c_str(),
                    ours->second, row.second.c_str(), icu->second, icu->second / ours->second);
      out << line;
    }
    ConsoleReporter::Finalize();
  }

 private:
  std::vector<std::pair<std::string, std::string>> rows;
  std::map<std::string, double> times;  // ns per number, by benchmark name
};

template <class Translator>
void Translate_Each(benchmark::State& state, const Input_Set& input) {
  Translator translator;
  Translator_base& base = translator;
  const Word_List words = boost::make_shared<std::vector<std::string>>();
  auto digits = input.digit_lists.begin();
  for (auto _ : state) {
    words->clear();
    if (!base.Translate(*digits++, words)) {
      state.SkipWithError("no words");
      break;  // the loop would go on after SkipWithError
    }
    benchmark::DoNotOptimize(words->data());
  }
}

void Icu_Spellout_Each(benchmark::State& state, const char* locale, const Input_Set& input) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::RuleBasedNumberFormat formatter(icu::URBNF_SPELLOUT, icu::Locale(locale), status);
  if (U_FAILURE(status)) {
    state.SkipWithError(u_errorName(status));
    return;
  }
  icu::UnicodeString text;
  auto number = input.numbers.begin();
  for (auto _ : state) {
    text.truncate(0);  // keeps the buffer, as our word list keeps its capacity
    formatter.format(static_cast<int64_t>(*number++), text);
    benchmark::DoNotOptimize(text.getBuffer());
  }
}

// The report of one number as numwords writes it for an argument: Load and Write of the
// program's own Number_Report, into the buffer that standard output goes through, here on
// /dev/null, so that the buffer's writes are timed too.
void Report_Each(benchmark::State& state, const Input_Set& input) {
  const int null_device = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null_device < 0) {
    state.SkipWithError("cannot open /dev/null");
    return;
  }
  try {
    Output_Buffer buffer(null_device);
    std::ostream out(&buffer);
    Block_Report report(Report_Options::Languages::both);
    auto number = input.accepted_numbers.begin();
    Operand_Value value;
    for (auto _ : state) {
      value.number = *number++;
      report.Load(value);
      report.Write(out);
    }
    if (!out.flush()) state.SkipWithError("the report could not be written");
  } catch (const std::runtime_error& error) {
    state.SkipWithError(error.what());
  }
  close(null_device);
}

// Whether ICU's report of the first numbers of `numbers` has the bytes of numwords's report of
// the same numbers as arguments: the two rows must do the same job.
bool Same_As_Ours(Icu_Report& icu, const std::vector<std::int64_t>& numbers) {
  const std::size_t count = std::min<std::size_t>(numbers.size(), 100);
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < count; ++i) texts.push_back(std::to_string(numbers[i]));
  std::vector<Operand> arguments;
  for (const std::string& text : texts) arguments.emplace_back(text.c_str());
  std::ostringstream ours;
  std::ostringstream errors;
  Input_Buffer no_input([](char*, std::size_t) { return 0L; });
  if (Report_Operands(arguments, no_input, ours, errors) != 0) return false;
  std::string icus;
  for (std::size_t i = 0; i < count; ++i) icu.Append(numbers[i], icus);
  return icus == ours.str();
}

// The report numwords writes for the number as an argument, made with ICU's spellout into one
// UTF-8 string: the bytes that Report_both writes.
void Icu_Report_Each(benchmark::State& state, const Input_Set& input) {
  try {
    Icu_Report icu;
    if (!Same_As_Ours(icu, input.accepted_numbers)) {
      state.SkipWithError("not the bytes of our report");
      return;
    }
    std::string report;
    auto number = input.accepted_numbers.begin();
    for (auto _ : state) {
      report.clear();  // keeps the string's memory, as Report_both's buffer keeps its own
      icu.Append(*number++, report);
      benchmark::DoNotOptimize(report.data());
    }
  } catch (const std::runtime_error& error) {
    state.SkipWithError(error.what());
  }
}

void Register(Table_Reporter& reporter, const Input_Set& input) {
  // Registers `function` with `arguments` and a reference to the input (a plain argument would be
  // copied into the benchmark), one iteration for each of `numbers`; returns the benchmark's name.
  const auto add = [&input](const char* what, const std::vector<std::int64_t>& numbers,
                            auto function, auto... arguments) {
    std::string name = std::string(what) + "/" + input.name;
    benchmark::RegisterBenchmark(name.c_str(), function, arguments..., std::cref(input))
        ->Unit(benchmark::kNanosecond)
        ->Iterations(static_cast<benchmark::IterationCount>(numbers.size()));
    return name;
  };
  const std::string icu_en = add("ICU_en", input.numbers, Icu_Spellout_Each, "en");
  const std::string icu_ru = add("ICU_ru", input.numbers, Icu_Spellout_Each, "ru");
  reporter.Compare(add("Translate_eng", input.numbers, Translate_Each<Translator_eng>), icu_en);
  reporter.Compare(add("Translate_rus", input.numbers, Translate_Each<Translator_rus>), icu_ru);
  // The reports take the numbers numwords accepts; ICU's Russian spelling alone is beside ours
  // where those are the whole input.
  const std::string report_both = add("Report_both", input.accepted_numbers, Report_Each);
  if (input.accepted_numbers.size() == input.numbers.size()) reporter.Compare(report_both, icu_ru);
  reporter.Compare(report_both, add("ICU_report", input.accepted_numbers, Icu_Report_Each));
}

}  // namespace
}  // namespace bench
}  // namespace numwords

int main(int argc, char** argv) {
  using namespace numwords::bench;
  // Repetitions spread over the whole run in random order, so that ICU and we meet the same
  // moments of a busy machine; the figures quoted are the medians. Flags given on the command
  // line come after these and win.
  std::vector<std::string> words = {argv[0], "--benchmark_repetitions=5",
                                    "--benchmark_enable_random_interleaving=true",
                                    "--benchmark_report_aggregates_only=true"};
  words.insert(words.end(), argv + 1, argv + argc);
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(&word[0]);
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;

  const std::vector<Input_Set> inputs = Make_Input_Sets();
  Table_Reporter reporter;
  for (const Input_Set& input : inputs) Register(reporter, input);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
