// The forms that -o, -g and -c ask for, against ICU's rule sets of the same forms: every Russian
// cardinal form, and the English ordinal, on every number up to 100,000 and on random numbers of
// 1 to 13 digits; the Russian ordinals where ICU's are sound.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "console/Console_Text.h"
#include "english/Numeral_Forms_eng.h"
#include "russian/Numeral_Forms_rus.h"
#include "tests/Icu_Russian_Ordinals.h"
#include "tests/Icu_Spellout.h"
#include "tests/Number_Draws.h"
#include "tests/Test_Inputs.h"
#include "tests/Test_Text.h"

namespace numwords {
namespace {

const std::uint64_t seed = 20261226;
const std::size_t shown_differences = 10;

const char* const gender_names[] = {"masculine", "feminine", "neuter", "plural"};
// ICU's names of the cases, nominative first: its ablative is the instrumental, its locative the
// prepositional.
const char* const case_names[] = {"",          "-genitive", "-dative", "-accusative",
                                  "-ablative", "-locative"};

// A Windows-1251 text as the console shows it, for a difference's message.
std::string Shown(const std::string& windows_1251_text) {
  std::ostringstream out;
  Console_Write(out, windows_1251_text);
  return out.str();
}

// The words in Windows-1251, the program's own encoding, one space between them.
std::string Ours(const Numeral_Speller& forms, std::int64_t number) {
  std::vector<std::string> words;
  forms.Append_Number(number, words);
  return test::Joined(words);
}

// Each word of `text` for which `mend` has another.
std::string Word_By_Word(const std::string& text,
                         const std::function<std::string(const std::string&)>& mend) {
  std::istringstream words(text);
  std::string mended;
  for (std::string word; words >> word;) mended += (mended.empty() ? "" : " ") + mend(word);
  return mended;
}

// Compares ours with ICU's on every number of `numbers` that `compared` takes; shows the first
// differences.
void Expect_Agreement(const std::vector<std::int64_t>& numbers, const std::string& form,
                      const std::function<std::string(std::int64_t)>& ours,
                      const std::function<std::string(std::int64_t)>& icus,
                      const std::function<bool(std::int64_t)>& compared = nullptr) {
  std::size_t count = 0;
  std::size_t differences = 0;
  for (const std::int64_t number : numbers) {
    if (compared && !compared(number)) continue;
    ++count;
    const std::string our_words = ours(number);
    const std::string icu_words = icus(number);
    if (our_words == icu_words) continue;
    if (++differences <= shown_differences) {
      ADD_FAILURE() << number << " (" << form << ")\n  ours: " << Shown(our_words)
                    << "\n  ICU:  " << Shown(icu_words);
    }
  }
  EXPECT_EQ(differences, 0u) << "of " << count << " numbers (" << form << ")";
  EXPECT_GT(count, 0u) << form;
}

// 1 to 100,000, and 100,000 random numbers of 1 to 13 digits, the count of digits drawn first.
const std::vector<std::int64_t>& Numbers() {
  static const std::vector<std::int64_t> numbers = [] {
    std::vector<std::int64_t> all;
    for (std::int64_t n = 1; n <= 100000; ++n) all.push_back(n);
    std::mt19937_64 engine(seed);
    for (int i = 0; i < 100000; ++i) {
      const int length = static_cast<int>(test::Draw(engine, 1, 13));
      const std::int64_t low = length == 1 ? 1 : test::Power_Of_Ten(length - 1);
      all.push_back(test::Draw(engine, low, test::Power_Of_Ten(length) - 1));
    }
    return all;
  }();
  return numbers;
}

// ICU's prepositional keeps двадцать and тридцать, which Russian declines there.
std::string Prepositional_Mended(const std::string& word) {
  if (word == "двадцать") return "двадцати";
  if (word == "тридцать") return "тридцати";
  return word;
}

TEST(Icu_Forms, RussianCardinalsInEveryGenderAndCase) {
  for (int gender = 0; gender < 3; ++gender) {
    for (int grammatical_case = 0; grammatical_case < case_count; ++grammatical_case) {
      Numeral_Grammar form;
      form.gender = static_cast<Gender>(gender);
      form.grammatical_case = static_cast<Grammatical_Case>(grammatical_case);
      const Numeral_Forms_rus forms(form, Text_Style{});
      const std::string rule_set =
          std::string("%spellout-cardinal-") + gender_names[gender] + case_names[grammatical_case];
      const test::Icu_Spellout icu("ru", rule_set.c_str());
      const bool prepositional = form.grammatical_case == Grammatical_Case::prepositional;
      Expect_Agreement(
          Numbers(), rule_set, [&forms](std::int64_t n) { return Ours(forms, n); },
          [&icu, prepositional](std::int64_t n) {
            const std::string words = icu.Words(n);
            return Windows_1251_From_Utf8(prepositional ? Word_By_Word(words, Prepositional_Mended)
                                                        : words);
          });
    }
  }
}

TEST(Icu_Forms, EnglishOrdinals) {
  const Numeral_Forms_eng ordinals(Text_Style{}, true);
  const test::Icu_Spellout icu("en", "%spellout-ordinal");
  Expect_Agreement(
      Numbers(), "%spellout-ordinal", [&ordinals](std::int64_t n) { return Ours(ordinals, n); },
      [&icu](std::int64_t n) { return icu.Words(n); });
}

TEST(Icu_Forms, RussianOrdinalsWhereIcusAreSound) {
  for (int gender = 0; gender < 4; ++gender) {
    for (int grammatical_case = 0; grammatical_case < case_count; ++grammatical_case) {
      Numeral_Grammar form;
      form.ordinal = true;
      form.gender = static_cast<Gender>(gender);
      form.grammatical_case = static_cast<Grammatical_Case>(grammatical_case);
      const Numeral_Forms_rus forms(form, Text_Style{});
      const std::string rule_set =
          std::string("%spellout-ordinal-") + gender_names[gender] + case_names[grammatical_case];
      const test::Icu_Spellout icu("ru", rule_set.c_str());
      Expect_Agreement(
          Numbers(), rule_set, [&forms](std::int64_t n) { return Ours(forms, n); },
          [&icu, &form](std::int64_t n) {
            return Windows_1251_From_Utf8(Word_By_Word(
                icu.Words(n),
                [&form](const std::string& word) { return test::Ordinal_Mended(word, form); }));
          },
          test::Icu_Ordinal_Sound);
    }
  }
}

}  // namespace
}  // namespace numwords
