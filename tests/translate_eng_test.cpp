/*
 * Checks the English words that Translator_eng gives for whole numbers, from a table of digit
 * strings and the texts expected for them. One translator serves the whole table, so a row must
 * not depend on what an earlier row left behind. The table and the splitter of the expected texts
 * go to a helper, which makes the comparison.
 */
#include <gtest/gtest.h>

#include "english/Translator_eng.h"
#include "tests/Translate_Contract.h"

namespace numwords {
namespace {

TEST(Translator_eng_Translate, SpellsTheNumbers) {
  // The rows follow the branches of Spell_By_Groups: a tens digit of 1 makes one teen word, and a
  // group of three zeros loses its scale word, so 1000345 goes from "million" straight to "three
  // hundred". The last row has fifteen digits, the most that can be spelled.
  const std::vector<test::Spelling> rows = {
      {"5", "five"},
      {"9", "nine"},
      {"10", "ten"},
      {"11", "eleven"},
      {"12", "twelve"},
      {"19", "nineteen"},
      {"20", "twenty"},
      {"21", "twenty one"},
      {"40", "forty"},
      {"45", "forty five"},
      {"100", "one hundred"},
      {"101", "one hundred one"},
      {"110", "one hundred ten"},
      {"115", "one hundred fifteen"},
      {"1000", "one thousand"},
      {"1001", "one thousand one"},
      {"12000", "twelve thousand"},
      {"19000", "nineteen thousand"},
      {"100000", "one hundred thousand"},
      {"1000000", "one million"},
      {"1000001", "one million one"},
      {"1000345", "one million three hundred forty five"},
      {"1001000", "one million one thousand"},
      {"100000000", "one hundred million"},
      {"1000000001", "one billion one"},
      {"1000000000000", "one trillion"},
      {"123456789012",
       "one hundred twenty three billion four hundred fifty six million seven hundred eighty nine "
       "thousand twelve"},
      {"9999999999999",
       "nine trillion nine hundred ninety nine billion nine hundred ninety nine million nine "
       "hundred ninety nine thousand nine hundred ninety nine"},
      {"221411634517777",
       "two hundred twenty one trillion four hundred eleven billion six hundred thirty four "
       "million "
       "five hundred seventeen thousand seven hundred seventy seven"},
  };
  Translator_eng translator;
  test::Expect_Spellings(translator, rows, test::Split_Words);
}

}  // namespace
}  // namespace numwords
