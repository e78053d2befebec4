// Dates and years: what a date is, every refusal, and their words in both languages.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "driver/Date_Grammar.h"
#include "driver/Number_Line.h"
#include "driver/Words_Grammar.h"
#include "english/Date_Words_eng.h"
#include "english/Numeral_Forms_eng.h"
#include "russian/Date_Words_rus.h"
#include "storage/Storage_Values.h"
#include "tests/Expected_Blocks.h"
#include "tests/Test_Inputs.h"
#include "tests/Test_Text.h"

namespace numwords {
namespace {

using C = Grammatical_Case;

Date Date_Of(const std::string& text, Operand_Kind kind = Operand_Kind::date) {
  return Operand_Of_Argument(text, {kind, -1}).date;
}

TEST(Date_Grammar, AcceptsIsoAndDottedDatesAndYears) {
  const struct {
    const char* text;
    int year;
    int month;
    int day;
  } rows[] = {
      {"2026-12-21", 2026, 12, 21},
      {"21.12.2026", 2026, 12, 21},
      {"1.1.2027", 2027, 1, 1},
      {"01.01.2027", 2027, 1, 1},
      {"5.01.2026", 2026, 1, 5},
      {"05.1.2026", 2026, 1, 5},
      {" 2026-02-28 \r", 2026, 2, 28},
      {"0001-01-01", 1, 1, 1},
      {"9999-12-31", 9999, 12, 31},
      {"2024-02-29", 2024, 2, 29},
      {"29.02.2000", 2000, 2, 29},
      {"2026", 2026, 0, 0},
      {"0988", 988, 0, 0},
  };
  for (const auto& row : rows) {
    try {
      const Date date = Date_Of(row.text);
      EXPECT_EQ(date.year, row.year) << row.text;
      EXPECT_EQ(date.month, row.month) << row.text;
      EXPECT_EQ(date.day, row.day) << row.text;
    } catch (const std::runtime_error& refusal) {
      ADD_FAILURE() << row.text << ": " << refusal.what();
    }
  }
}

TEST(Date_Grammar, RefusesEveryOtherDate) {
  const struct {
    const char* text;
    const char* message;
  } rows[] = {
      {"12/21/2026", slashed_date_message},
      {"21/12/2026", slashed_date_message},
      {"2026/12/21", slashed_date_message},
      {" 12/21/2026 \r", slashed_date_message},
      {"12/21/2026 x", not_a_date_message},
      {"1900-02-29", no_such_day_message},
      {"2026-02-29", no_such_day_message},
      {"2026-02-30", no_such_day_message},
      {"2026-04-31", no_such_day_message},
      {"2026-13-01", no_such_day_message},
      {"2026-00-10", no_such_day_message},
      {"00.12.2026", no_such_day_message},
      {"0000-01-01", no_such_day_message},
      {"0000", no_such_day_message},
      {"", not_a_date_message},
      {"x", not_a_date_message},
      {"2026-1-5", not_a_date_message},
      {"2026-1-05", not_a_date_message},
      {"2026-01-5", not_a_date_message},
      {"26-12-21", not_a_date_message},
      {"21.12.26", not_a_date_message},
      {"21-12-2026", not_a_date_message},
      {"2026.12.21", not_a_date_message},
      {"2026-12.21", not_a_date_message},
      {"2026-12-21-1", not_a_date_message},
      {"2026-12-21 x", not_a_date_message},
      {"123.12.2026", not_a_date_message},
      {"20266", not_a_date_message},
      {"-2026", not_a_date_message},
      {"2026-12-21T00:00", not_a_date_message},
      {"2026-12-21\n", not_a_date_message},
  };
  for (const auto& row : rows) {
    try {
      const Date date = Date_Of(row.text);
      ADD_FAILURE() << "'" << row.text << "' was taken as " << date.year << "-" << date.month << "-"
                    << date.day;
    } catch (const std::runtime_error& refusal) {
      EXPECT_STREQ(refusal.what(), row.message) << "'" << row.text << "'";
    }
  }
}

// The Julian day number of a day of the proleptic Gregorian calendar, by Fliegel and Van
// Flandern's formula: a count of days that knows no month's length and no leap rule.
long Julian_Day(long year, long month, long day) {
  const long before_march = (month - 14) / 12;  // -1 in January and February, else 0
  return 1461 * (year + 4800 + before_march) / 4 + 367 * (month - 2 - 12 * before_march) / 12 -
         3 * ((year + 4900 + before_march) / 100) / 4 + day - 32075;
}

// The days of `month` of `year`: from its first to the first of the month after it.
int Days_In_Month(int year, int month) {
  const long next = month == 12 ? Julian_Day(year + 1, 1, 1) : Julian_Day(year, month + 1, 1);
  return static_cast<int>(next - Julian_Day(year, month, 1));
}

// `value`'s digits, with zeros before them to make `width` digits.
std::string Padded(int value, std::size_t width) {
  const std::string digits = std::to_string(value);
  return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

// The refusal of `text` as a date, or "taken as Y-M-D" when it is read as another day than
// `expected`; empty when it is read as `expected`.
std::string Reading_Of(const std::string& text, const Date& expected) {
  try {
    const Date date = Date_Of(text);
    if (date.year == expected.year && date.month == expected.month && date.day == expected.day) {
      return "";
    }
    return "taken as " + std::to_string(date.year) + "-" + std::to_string(date.month) + "-" +
           std::to_string(date.day);
  } catch (const std::runtime_error& refusal) {
    return refusal.what();
  }
}

// Every month of every year ends where the count of days says: its last day is taken, written
// either way, and the day after it is refused as no such day.
TEST(Date_Grammar, EveryMonthEndsWhereTheCountOfDaysSays) {
  // The count itself: a day it is known by, and February in the years where the leap rule
  // turns, a common and a leap year of each kind.
  EXPECT_EQ(Julian_Day(2000, 1, 1), 2451545);
  EXPECT_EQ(Julian_Day(1, 1, 1), 1721426);
  const struct {
    int year;
    int february;
  } leap_rows[] = {{1600, 29}, {1700, 28}, {1900, 28}, {2000, 29},
                   {2024, 29}, {2100, 28}, {2200, 28}, {2400, 29}};
  for (const auto& row : leap_rows) EXPECT_EQ(Days_In_Month(row.year, 2), row.february) << row.year;

  int differences = 0;
  for (int year = 1; year <= 9999; ++year) {
    for (int month = 1; month <= 12; ++month) {
      const int last = Days_In_Month(year, month);
      const std::string iso_month = Padded(year, 4) + "-" + Padded(month, 2) + "-";
      const std::string dotted_month = "." + std::to_string(month) + "." + Padded(year, 4);
      const struct {
        std::string text;
        std::string expected;
      } checks[] = {
          {iso_month + Padded(last, 2), ""},
          {std::to_string(last) + dotted_month, ""},
          {iso_month + Padded(last + 1, 2), no_such_day_message},
          {std::to_string(last + 1) + dotted_month, no_such_day_message},
      };
      for (const auto& check : checks) {
        const std::string reading = Reading_Of(check.text, {year, month, last});
        if (reading != check.expected && ++differences <= 10) {
          ADD_FAILURE() << "'" << check.text << "': " << (reading.empty() ? "taken" : reading)
                        << "; the month has " << last << " days";
        }
      }
    }
  }
  EXPECT_EQ(differences, 0);
}

// A year is a number as the words alone read it, digits grouped by threes with any of their
// separators, the locale's own no-break space included, from 1 to 9999; a number out of that
// range is refused as no year, and what is no number at all as the words alone refuse it.
TEST(Date_Grammar, AYearIsANumberAsTheWordsAloneReadIt) {
  const struct {
    const char* text;
    int no_break_space;
    int year;
  } taken[] = {
      {"1990", -1, 1990},
      {" 5 \r", -1, 5},
      {"9999", -1, 9999},
      {"+1990", -1, 1990},
      {"0001", -1, 1},
      {"1 990", -1, 1990},
      {"1,990", -1, 1990},
      {"1'990", -1, 1990},
      {"1\u00a0990", -1, 1990},
      {"1\u202f990", -1, 1990},
      {"1\xa0"
       "990",
       0xA0, 1990},
      {"1\x9a"
       "990",
       0x9A, 1990},
  };
  for (const auto& row : taken) {
    try {
      const Date date =
          Operand_Of_Argument(row.text, {Operand_Kind::year, row.no_break_space}).date;
      EXPECT_EQ(date.year, row.year) << "'" << row.text << "'";
      EXPECT_EQ(date.month, 0) << "'" << row.text << "'";
    } catch (const std::runtime_error& refusal) {
      ADD_FAILURE() << "'" << row.text << "': " << refusal.what();
    }
  }
  const std::string size_message = test::size_line;
  const struct {
    const char* text;
    int no_break_space;
    std::string message;
  } refused[] = {
      {"0", -1, not_a_year_message},
      {"-0", -1, not_a_year_message},
      {"10000", -1, not_a_year_message},
      {"10 000", -1, not_a_year_message},
      {"-5", -1, not_a_year_message},
      {"\u2212"
       "1990",
       -1, not_a_year_message},
      {"1990\n", -1, not_a_year_message},
      {"99999999999999", -1, size_message},
      {"1 99", -1, not_digits_message},
      {"19 90", -1, not_digits_message},
      {"1,99", -1, not_digits_message},
      {"1.990", -1, not_digits_message},
      {"1\xa0"
       "990",
       -1, not_digits_message},
      {"1\x9a"
       "990",
       0xA0, not_digits_message},
      {"", -1, not_digits_message},
      {"x", -1, not_digits_message},
      {"2026-12-21", -1, not_digits_message},
  };
  for (const auto& row : refused) {
    try {
      const Date date =
          Operand_Of_Argument(row.text, {Operand_Kind::year, row.no_break_space}).date;
      ADD_FAILURE() << "'" << row.text << "' was taken as " << date.year;
    } catch (const std::runtime_error& refusal) {
      EXPECT_EQ(refusal.what(), row.message) << "'" << row.text << "'";
    }
  }
}

std::string Written(const Speller& words, const Date& date) {
  return test::Spelled(words, Operand_Value::Of_Date(date));
}

// A date in every case, and a year alone with its noun, the prepositional the locative.
TEST(Date_Words_rus, InEveryCase) {
  const Date date{2026, 12, 21};
  const Date year{2026, 0, 0};
  const struct {
    C grammatical_case;
    const char* date;
    const char* year;
  } rows[] = {
      {C::nominative, "двадцать первое декабря две тысячи двадцать шестого года",
       "две тысячи двадцать шестой год"},
      {C::genitive, "двадцать первого декабря две тысячи двадцать шестого года",
       "две тысячи двадцать шестого года"},
      {C::dative, "двадцать первому декабря две тысячи двадцать шестого года",
       "две тысячи двадцать шестому году"},
      {C::accusative, "двадцать первое декабря две тысячи двадцать шестого года",
       "две тысячи двадцать шестой год"},
      {C::instrumental, "двадцать первым декабря две тысячи двадцать шестого года",
       "две тысячи двадцать шестым годом"},
      {C::prepositional, "двадцать первом декабря две тысячи двадцать шестого года",
       "две тысячи двадцать шестом году"},
  };
  for (const auto& row : rows) {
    const Date_Words_rus words(row.grammatical_case, Text_Style{});
    EXPECT_EQ(Written(words, date), test::Cp1251(row.date)) << row.date;
    EXPECT_EQ(Written(words, year), test::Cp1251(row.year)) << row.year;
  }
  const Date_Words_rus nominative(C::nominative, Text_Style{});
  EXPECT_EQ(Written(nominative, {1, 1, 1}), test::Cp1251("первое января первого года"));
  EXPECT_EQ(Written(nominative, {2000, 3, 8}), test::Cp1251("восьмое марта двухтысячного года"));
  EXPECT_EQ(Written(nominative, {1990, 5, 9}),
            test::Cp1251("девятое мая одна тысяча девятьсот девяностого года"));
  Text_Style literary;
  literary.literary = true;
  EXPECT_EQ(Written(Date_Words_rus(C::nominative, literary), {1990, 5, 9}),
            test::Cp1251("девятое мая тысяча девятьсот девяностого года"));
}

// English years as they are spoken, across every rule; a date with its comma.
TEST(Date_Words_eng, YearsAsEnglishSpeaksThem) {
  const Date_Words_eng words(Text_Style{});
  const struct {
    int year;
    const char* words;
  } rows[] = {
      {1990, "nineteen ninety"},
      {2026, "twenty twenty six"},
      {2010, "twenty ten"},
      {1905, "nineteen oh five"},
      {1900, "nineteen hundred"},
      {2100, "twenty one hundred"},
      {2000, "two thousand"},
      {2009, "two thousand nine"},
      {1000, "one thousand"},
      {3000, "three thousand"},
      {1066, "ten sixty six"},
      {1001, "one thousand one"},
      {3005, "three thousand five"},
      {999, "nine hundred ninety nine"},
      {5, "five"},
      {9999, "ninety nine ninety nine"},
  };
  for (const auto& row : rows) EXPECT_EQ(Written(words, {row.year, 0, 0}), row.words);
  EXPECT_EQ(Written(words, {2026, 12, 21}), "December twenty first, twenty twenty six");
  EXPECT_EQ(Written(words, {1905, 7, 4}), "July fourth, nineteen oh five");
  Text_Style hyphens;
  hyphens.hyphens = true;
  EXPECT_EQ(Written(Date_Words_eng(hyphens), {2026, 12, 21}),
            "December twenty-first, twenty twenty-six");
}

// Every year 1 to 9999 against a model of how English speaks a year, its numbers spelled by the
// cardinal: two pairs of digits, the second of 01 to 09 after "oh" and 00 as "hundred"; but the
// years of one to three digits and the first ten of every thousand (000 to 009) are the cardinal.
// The years with "oh" are written out too, beside the cardinals around them.
TEST(Date_Words_eng, EveryYearAsItsPairsOfDigits) {
  const Date_Words_eng words(Text_Style{});
  const Numeral_Forms_eng cardinal(Text_Style{});
  const auto number = [&cardinal](int n) {
    std::vector<std::string> list;
    cardinal.Append_Number(n, list);
    return test::Joined(list);
  };
  const char* const units[] = {"one", "two",   "three", "four", "five",
                               "six", "seven", "eight", "nine"};
  for (int unit = 1; unit <= 9; ++unit) {
    const std::string name = units[unit - 1];
    const struct {
      int year;
      std::string words;
    } rows[] = {
        {unit, name},
        {1000 + unit, "one thousand " + name},
        {1900 + unit, "nineteen oh " + name},
        {2000 + unit, "two thousand " + name},
        {2100 + unit, "twenty one oh " + name},
        {9000 + unit, "nine thousand " + name},
        {9900 + unit, "ninety nine oh " + name},
    };
    for (const auto& row : rows) EXPECT_EQ(Written(words, {row.year, 0, 0}), row.words);
  }

  int differences = 0;
  for (int year = 1; year <= 9999; ++year) {
    const int pairs[2] = {year / 100, year % 100};
    std::string model;
    if (std::to_string(year).size() < 4 || year % 1000 < 10) {
      model = number(year);
    } else if (pairs[1] == 0) {
      model = number(pairs[0]) + " hundred";
    } else {
      model = number(pairs[0]) + (pairs[1] < 10 ? " oh " : " ") + number(pairs[1]);
    }
    const std::string written = Written(words, {year, 0, 0});
    if (written != model && ++differences <= 10) {
      ADD_FAILURE() << year << ": " << written << "; the model: " << model;
    }
  }
  EXPECT_EQ(differences, 0);
}

}  // namespace
}  // namespace numwords
