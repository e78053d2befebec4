// Our words against ICU's rule-based spellout, an independent speller, on every number from 1 to
// 1,000,000 and on a million random numbers of 1 to 15 digits (octal texts reach 15 digits).
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "console/Console_Text.h"
#include "english/Translator_eng.h"
#include "russian/Translator_rus.h"
#include "tests/Icu_Spellout.h"
#include "tests/Number_Draws.h"
#include "tests/Test_Inputs.h"

namespace numwords {
namespace {

const std::uint64_t seed = 20261222;
const std::size_t shown_differences = 10;

// A Windows-1251 text as the console shows it, for a difference's message.
std::string Shown(const std::string& windows_1251_text) {
  std::ostringstream out;
  Console_Write(out, windows_1251_text);
  return out.str();
}

// One language's words from us and from ICU, both in Windows-1251, the program's own encoding,
// with one space between words: what is compared does not hang on the console's code page.
class Speller_Pair {
 public:
  Speller_Pair(Translator_base& translator, const char* locale) : ours(translator), icu(locale) {}

  std::string Ours(std::int64_t number) {
    const Word_List words = test::Words();
    if (!ours.Translate(test::Digits(std::to_string(number)), words)) return "(no words)";
    std::string text;
    for (const std::string& word : *words) text += word;
    if (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }

  std::string Icus(std::int64_t number) const { return Windows_1251_From_Utf8(icu.Words(number)); }

 private:
  Translator_base& ours;
  test::Icu_Spellout icu;
};

// Compares every number of `numbers` in both languages; shows the first differences.
template <class Numbers>
void Expect_Agreement(const Numbers& numbers, const std::string& source) {
  Translator_eng english_translator;
  Translator_rus russian_translator;
  Speller_Pair english(english_translator, "en");
  Speller_Pair russian(russian_translator, "ru");

  std::size_t compared = 0;
  std::size_t differences = 0;
  for (const std::int64_t number : numbers) {
    for (Speller_Pair* pair : {&english, &russian}) {
      ++compared;
      const std::string ours = pair->Ours(number);
      const std::string icus = pair->Icus(number);
      if (ours == icus) continue;
      if (++differences <= shown_differences) {
        ADD_FAILURE() << number << " (" << source << ")\n  ours: " << Shown(ours)
                      << "\n  ICU:  " << Shown(icus);
      }
    }
  }
  EXPECT_EQ(differences, 0u) << "spellings that differ, of " << compared << " (" << source << ")";
}

// 1, 2, ..., last, without holding them in memory.
class Counting {
 public:
  explicit Counting(std::int64_t last_number) : last(last_number) {}
  class iterator {
   public:
    explicit iterator(std::int64_t at) : value(at) {}
    std::int64_t operator*() const { return value; }
    iterator& operator++() {
      ++value;
      return *this;
    }
    bool operator!=(const iterator& other) const { return value != other.value; }

   private:
    std::int64_t value;
  };
  iterator begin() const { return iterator(1); }
  iterator end() const { return iterator(last + 1); }

 private:
  std::int64_t last;
};

// `count` numbers of 1 to 15 digits, the same on every run.
std::vector<std::int64_t> Random_Numbers(std::size_t count) {
  std::mt19937_64 engine(seed);
  std::vector<std::int64_t> numbers;
  numbers.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    numbers.push_back(test::Draw_Any_Length(engine));
  }
  return numbers;
}

TEST(Icu_Agreement, EveryNumberUpToAMillion) {
  Expect_Agreement(Counting(1000000), "1 to 1,000,000");
}

TEST(Icu_Agreement, RandomNumbersOfOneToFifteenDigits) {
  Expect_Agreement(Random_Numbers(1000000), "random, seed " + std::to_string(seed));
}

}  // namespace
}  // namespace numwords
