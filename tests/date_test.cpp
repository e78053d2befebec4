// Dates and years: what a date is, every refusal, and their words in both languages.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "driver/Date_Grammar.h"
#include "driver/Number_Line.h"
#include "english/Date_Words_eng.h"
#include "russian/Date_Words_rus.h"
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

TEST(Date_Grammar, AYearIsAPlainNumberFrom1To9999) {
  EXPECT_EQ(Date_Of("1990", Operand_Kind::year).year, 1990);
  EXPECT_EQ(Date_Of(" 5 ", Operand_Kind::year).year, 5);
  EXPECT_EQ(Date_Of("9999", Operand_Kind::year).month, 0);
  for (const char* text : {"0", "10000", "-5", "x", "2026-12-21"}) {
    EXPECT_THROW(Date_Of(text, Operand_Kind::year), std::runtime_error) << text;
  }
}

std::string Written(const Speller& words, const Date& date) {
  std::vector<std::string> list;
  words.Spell(Operand_Value::Of_Date(date), list);
  return test::Joined(list);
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
      {1001, "ten oh one"},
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

}  // namespace
}  // namespace numwords
