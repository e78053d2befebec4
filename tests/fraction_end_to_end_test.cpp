// Decimal fractions, --decimal-mark and the percent sign, through the built program as its own
// process: its input and outputs are files, compared byte for byte, and its exit status.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "driver/Amount_Grammar.h"
#include "driver/Words_Grammar.h"
#include "tests/Environment_Setting.h"
#include "tests/Program_Run.h"
#include "tests/Program_Under_Test.h"

namespace numwords {
namespace {

using test::Expect_Runs;
using test::Program_Run;
using test::Run_Program_With;

// Builds the standard error line for an operand given as an argument. An operand read from
// standard input is reported with its line number before the quoted text, so the row that reads
// "-" spells that prefix out itself.
std::string Refused(const std::string& text, const char* message) {
  return "numwords: '" + text + "': " + message + "\n";
}

// Without -l each number gives two lines, Russian first and then English. The count of digits
// after the mark picks the Russian denominator, so trailing zeros count: "1,00" is "ноль сотых",
// not a whole number. English reads those digits one by one, so "21,05" keeps its zero as "point
// zero five".
TEST(Fraction_End_To_End, TheWordsOfDecimalFractions) {
  Expect_Runs({
      {{"-w", "2,5"}, "", "две целых пять десятых\ntwo point five\n", "", 0},
      {{"-w", "-l", "ru", "1,00", "0,125", "-0,5"},
       "",
       "одна целая ноль сотых\nноль целых сто двадцать пять тысячных\n"
       "минус ноль целых пять десятых\n",
       "",
       0},
      {{"-l", "ru", "-c", "ins", "--yo", "3,25"},
       "",
       "тремя целыми двадцатью пятью сотыми\n",
       "",
       0},
      {{"-l", "ru", "-c", "acc", "1,1"}, "", "одну целую одну десятую\n", "", 0},
      {{"-l", "en", "--hyphens", "21,05"}, "", "twenty-one point zero five\n", "", 0},
      {{"-w", "-l", "en", "-"},
       "2.5\n1 234,567\n1.234,5\n",
       "two point five\none thousand two hundred thirty four point five six seven\n"
       "one thousand two hundred thirty four point five\n",
       "",
       0},
  });
}

// 1.8.0's grouped thousands stay; a dot before three digits is refused, and --decimal-mark
// settles either mark both ways, for the words and for the amounts.
TEST(Fraction_End_To_End, TheDecimalMarkBothWays) {
  // Run without -l below, this one refused operand leaves two empty lines, one for each language,
  // but is reported once.
  const std::string ambiguous_1125 = Refused("1.125", ambiguous_dot_message);
  // The same text changes its reading with the options. "1,125" is 1125 in the words by default
  // and one point one two five under --decimal-mark=,. As an amount it is refused by default as
  // ambiguous, is 1125 rubles when the point is named, and is refused for its three decimals when
  // the comma is.
  Expect_Runs({
      {{"-w", "-l", "en", "1,000", "21,000", "-1,000", "12,500", "1,125"},
       "",
       "one thousand\ntwenty one thousand\nminus one thousand\ntwelve thousand five hundred\n"
       "one thousand one hundred twenty five\n",
       "",
       0},
      {{"-w", "1.125"}, "", "\n\n", ambiguous_1125, 1},
      {{"-w", "-l", "en", "1.000", "7"},
       "",
       "\nseven\n",
       Refused("1.000", ambiguous_dot_message),
       1},
      {{"-w", "-l", "en", "-"},
       "1\n1.125\n",
       "one\n\n",
       "numwords: line 2: '1.125': " + std::string(ambiguous_dot_message) + "\n",
       1},
      {{"-l", "en", "--decimal-mark=,", "1,125", "1.125"},
       "",
       "one point one two five\none thousand one hundred twenty five\n",
       "",
       0},
      {{"-l", "en", "--decimal-mark=.", "1.125", "1,125"},
       "",
       "one point one two five\none thousand one hundred twenty five\n",
       "",
       0},
      {{"-a", "-l", "en", "1,125"}, "", "\n", Refused("1,125", ambiguous_amount_message), 1},
      {{"-a", "-l", "en", "--decimal-mark=.", "1,125"},
       "",
       "One thousand one hundred twenty five rubles and 00 kopecks\n",
       "",
       0},
      {{"-a", "-l", "en", "--decimal-mark=,", "1.125", "1,5"},
       "",
       "One thousand one hundred twenty five rubles and 00 kopecks\n"
       "One ruble and 50 kopecks\n",
       "",
       0},
      {{"-a", "-l", "en", "--decimal-mark=,", "1,125"},
       "",
       "\n",
       Refused("1,125", amount_decimals_message),
       1},
  });
}

// A refusal does not stop the run: its empty lines hold the operand's place, the "25" after it
// still gets its words, and the exit status is 1. "1,1234567" is refused for its seven decimal
// places.
TEST(Fraction_End_To_End, RefusalsOfAFraction) {
  Expect_Runs({
      {{"-g", "f", "2,5", "25"},
       "",
       "\n\nдвадцать пять\ntwenty five\n",
       Refused("2,5", fraction_gender_message),
       1},
      {{"-o", "-l", "en", "2,5", "25"},
       "",
       "\ntwenty fifth\n",
       Refused("2,5", fraction_ordinal_message),
       1},
      {{"-w", "-l", "en", "1,1234567"}, "", "\n", Refused("1,1234567", decimal_places_message), 1},
      {{"-w", "-l", "en", "0,1%"}, "", "\n", Refused("0,1%", not_digits_message), 1},
      {{"-l", "en", "--percent", "0,1  %"}, "", "\n", Refused("0,1  %", not_digits_message), 1},
  });
}

// With --percent a trailing percent sign, after one space of any kind or none, reads the number
// that it follows; a CP1251 locale's no-break space is its one byte.
TEST(Fraction_End_To_End, APercentSignWithPercent) {
  const struct {
    const char* locale;
    const char* number;
    const char* with_sign;
  } rows[] = {
      {"C.UTF-8", "0,1", "0,1 %"},      {"C.UTF-8", "0,1", "0,1%"},
      {"C.UTF-8", "0,1", "0,1\u00a0%"}, {"C.UTF-8", "0,1", "0,1\u202f%"},
      {"C.UTF-8", "25", "25%"},         {"ru_RU.CP1251", "0,1", "0,1\xa0%"},
  };
  for (const auto& row : rows) {
    // A Windows build takes its code pages from Windows, not from a locale.
    if (test::Emulated() && std::string(row.locale) != "C.UTF-8") continue;
    // Passes over this row alone; GTEST_SKIP would return from the test and drop the rows after
    // it.
    if (!test::Locale_Installed(row.locale)) {
      std::cout << "the locale " << row.locale << " is missing: scripts/install-test-locales\n";
      continue;
    }
    // Has to stand before the three runs, so that each of them starts under the row's locale.
    const test::Environment_Setting locale("LC_ALL", row.locale);
    // The reference also gets --percent, so the sign is the only difference between it and the
    // runs compared with it.
    const Program_Run plain = Run_Program_With({"--percent", row.number});
    const Program_Run signed_run = Run_Program_With({"--percent", row.with_sign});
    const Program_Run from_input =
        Run_Program_With({"--percent", "-"}, std::string(row.with_sign) + "\n");
    EXPECT_EQ(plain.status, 0) << row.number << ": " << plain.err;
    // A refusal in both languages prints just two empty lines; without this check, runs that all
    // gave no words would still compare equal.
    EXPECT_NE(plain.out, "\n\n") << row.number;
    for (const Program_Run* run : {&signed_run, &from_input}) {
      EXPECT_EQ(run->out, plain.out) << row.with_sign;
      EXPECT_EQ(run->err, "") << row.with_sign;
      EXPECT_EQ(run->status, 0) << row.with_sign;
    }
  }
}

}  // namespace
}  // namespace numwords
