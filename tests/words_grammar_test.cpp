// What a number of the words alone is, and a year of --year: every accepted way of writing one,
// and every refusal with its message.
#include "driver/Words_Grammar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "driver/Number_Line.h"
#include "storage/Storage_Values.h"

namespace numwords {
namespace {

Operand_Value Value_Of(const std::string& text, Operand_Kind kind, int no_break_space = -1) {
  return Operand_Of_Argument(text, {kind, no_break_space});
}

TEST(Words_Grammar, AcceptsZeroSignsAndGroupedDigits) {
  const struct {
    const char* text;
    std::int64_t number;
    int no_break_space;
  } rows[] = {
      {"0", 0, -1},
      {"000", 0, -1},
      {"0025", 25, -1},
      {"-0", 0, -1},
      {"+7", 7, -1},
      {"-5", -5, -1},
      {"\u2212"
       "21",
       -21, -1},
      {" \t-21 000\r", -21000, -1},
      {"9999999999999", 9999999999999, -1},
      {"-9999999999999", -9999999999999, -1},
      {"9 999 999 999 999", 9999999999999, -1},
      {"1'000", 1000, -1},
      {"1,000,000", 1000000, -1},
      {"1\u00a0000", 1000, -1},
      {"1\u202f000\u202f000", 1000000, -1},
      // The locale's own byte of a no-break space: CP1251's and KOI8-R's.
      {"1\xa0"
       "000",
       1000, 0xA0},
      {"1\x9a"
       "000",
       1000, 0x9A},
  };
  for (const auto& row : rows) {
    try {
      EXPECT_EQ(Value_Of(row.text, Operand_Kind::words, row.no_break_space).number, row.number)
          << row.text;
    } catch (const std::runtime_error& refusal) {
      ADD_FAILURE() << "'" << row.text << "': " << refusal.what();
    }
  }
}

TEST(Words_Grammar, RefusesEveryOtherNumber) {
  const struct {
    const char* text;
    const char* message;
  } rows[] = {
      {"10000000000000", size_message},
      {"-10000000000000", size_message},
      {"10 000 000 000 000", size_message},
      {"99999999999999999999999", size_message},
      {"", not_digits_message},
      {"-", not_digits_message},
      {"--5", not_digits_message},
      {"+-5", not_digits_message},
      {"- 5", not_digits_message},
      {"\u2212", not_digits_message},
      {"\xe2\x88"
       "5",
       not_digits_message},
      {"12abc", not_digits_message},
      {"25 26", not_digits_message},
      {"1.000", ambiguous_dot_message},
      {"1,000'000", not_digits_message},
      // A byte of a no-break space that is not the locale's.
      {"1\xa0"
       "000",
       not_digits_message},
  };
  for (const auto& row : rows) {
    try {
      const std::int64_t number = Value_Of(row.text, Operand_Kind::words).number;
      ADD_FAILURE() << "'" << row.text << "' was taken as " << number;
    } catch (const std::runtime_error& refusal) {
      EXPECT_STREQ(refusal.what(), row.message) << "'" << row.text << "'";
    }
  }
}

// A year is a number of the words alone from 1 to 9999, grouped digits included; a number out of
// that range gets the year's message, what is no number at all the words' own.
TEST(Words_Grammar, AYearIsANumberOfTheWordsFrom1To9999) {
  const struct {
    const char* text;
    int year;  // 0: refused with `message`
    const char* message;
  } rows[] = {
      {"1", 1, nullptr},
      {" 1990 ", 1990, nullptr},
      {"+1990", 1990, nullptr},
      {"0988", 988, nullptr},
      {"9999", 9999, nullptr},
      {"9 999", 9999, nullptr},
      {"1,990", 1990, nullptr},
      {"1\u202f990", 1990, nullptr},
      {"1\xa0"
       "990",
       1990, nullptr},  // with the no-break space of CP1251 below
      {"0", 0, not_a_year_message},
      {"0000", 0, not_a_year_message},
      {"10000", 0, not_a_year_message},
      {"-5", 0, not_a_year_message},
      {"99999999999999", 0, size_message},
      {"x", 0, not_digits_message},
      {"2026-12-21", 0, not_digits_message},
      {"1 99", 0, not_digits_message},
      {"1990\n", 0, not_a_year_message},
  };
  for (const auto& row : rows) {
    try {
      const Date date = Value_Of(row.text, Operand_Kind::year, 0xA0).date;
      EXPECT_EQ(date.year, row.year) << "'" << row.text << "'";
      EXPECT_EQ(date.month, 0) << "'" << row.text << "'";
    } catch (const std::runtime_error& refusal) {
      EXPECT_EQ(row.year, 0) << "'" << row.text << "': " << refusal.what();
      if (row.message != nullptr) {
        EXPECT_STREQ(refusal.what(), row.message) << row.text;
      }
    }
  }
}

}  // namespace
}  // namespace numwords
