// Our spelling and ICU's rule-based spellout, side by side on the same numbers. One iteration is
// one number and every benchmark takes each number of its input once, so the time shown is the
// time per number.
#include <benchmark/benchmark.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <boost/make_shared.hpp>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "bench/Inputs.h"
#include "bench/Machine_Context.h"
#include "bench/Ratio_Reporter.h"
#include "english/Translator_eng.h"
#include "russian/Translator_rus.h"
#include "storage/Storage_Values.h"

namespace numwords {
namespace bench {
namespace {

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

// The two report blocks of one number, as the dialogue writes them after reading it.
void Report_Each(benchmark::State& state, const Input_Set& input) {
  const boost::shared_ptr<Translator_base> russian = boost::make_shared<Translator_rus>();
  const boost::shared_ptr<Translator_base> english = boost::make_shared<Translator_eng>();
  const boost::shared_ptr<Storage_Values> storage = boost::make_shared<Storage_Values>();
  std::ostringstream out;
  auto number = input.numbers.begin();
  for (auto _ : state) {
    out.seekp(0);  // writes over the last report, in the memory it already has
    storage->Set_Value(*number++);
    if (!russian->Init(storage) || !english->Init(storage)) {
      state.SkipWithError("no digits");
      break;  // the loop would go on after SkipWithError, and Display throws without digits
    }
    out << std::endl;
    russian->Display(out);
    out << std::endl;
    english->Display(out);
    out << std::endl;
  }
}

void Register(Ratio_Reporter& reporter, const Input_Set& input) {
  const auto name = [&input](const char* what) { return std::string(what) + "/" + input.name; };
  const auto once_each = [&input](benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kNanosecond)
        ->Iterations(static_cast<benchmark::IterationCount>(input.numbers.size()));
  };
  // The yardsticks first: a ratio is added when our run is reported.
  once_each(benchmark::RegisterBenchmark(name("ICU_en").c_str(), Icu_Spellout_Each, "en", input));
  once_each(benchmark::RegisterBenchmark(name("ICU_ru").c_str(), Icu_Spellout_Each, "ru", input));
  once_each(benchmark::RegisterBenchmark(name("Translate_eng").c_str(),
                                         Translate_Each<Translator_eng>, input));
  once_each(benchmark::RegisterBenchmark(name("Translate_rus").c_str(),
                                         Translate_Each<Translator_rus>, input));
  reporter.Compare(name("Translate_eng"), name("ICU_en"), "ICU_en/ours");
  reporter.Compare(name("Translate_rus"), name("ICU_ru"), "ICU_ru/ours");
  // A report is made of a number the dialogue accepts, whose octal text has at most 15 digits.
  const bool accepted = std::all_of(input.numbers.begin(), input.numbers.end(),
                                    [](std::int64_t number) { return number <= 9999999999999; });
  if (accepted) {
    once_each(benchmark::RegisterBenchmark(name("Report_both").c_str(), Report_Each, input));
    reporter.Compare(name("Report_both"), name("ICU_ru"), "ICU_ru/ours");
  }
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

  Add_Machine_Context();
  const std::vector<Input_Set> inputs = Make_Input_Sets();
  Ratio_Reporter reporter;
  for (const Input_Set& input : inputs) Register(reporter, input);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
