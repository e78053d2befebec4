// Where a number of the words alone and an amount have a decimal mark: the one rule of both, by
// either mark and by the one that --decimal-mark names, every reading and refusal with its
// message; and the percent sign, and the fractions that the words' form refuses.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "driver/Amount_Grammar.h"
#include "driver/Number_Line.h"
#include "driver/Words_Grammar.h"
#include "storage/Storage_Values.h"

namespace numwords {
namespace {

using M = Decimal_Mark;

// What a text is read as, or its refusal.
struct Read_As {
  std::string refusal;  // empty when read
  Operand_Value value;
};

Read_As Read(const std::string& text, const Reading& reading) {
  Read_As read;
  try {
    read.value = Operand_Of_Argument(text, reading);
  } catch (const std::runtime_error& refusal) {
    read.refusal = refusal.what();
  }
  return read;
}

Reading Reading_By(Operand_Kind kind, M mark, int no_break_space = -1) {
  Reading reading{kind, no_break_space};
  reading.decimal_mark = mark;
  return reading;
}

Reading Words_By(M mark, int no_break_space = -1) {
  return Reading_By(Operand_Kind::words, mark, no_break_space);
}

std::string Shown(const char* text, M mark) {
  return std::string("'") + text + "' by mark " + std::to_string(static_cast<int>(mark));
}

// Checks the refusal that a row expects, or that there is none: true when the text was refused.
bool Expect_Refusal(const Read_As& read, const char* refusal, const std::string& shown) {
  EXPECT_EQ(read.refusal, refusal != nullptr ? refusal : "") << shown;
  return !read.refusal.empty();
}

// A number of the words alone: its sign, its whole part, and the digits after the mark in
// `places`, 0 for a whole number.
struct Words_Row {
  const char* text;
  M mark;
  bool negative;
  std::int64_t whole;
  std::int32_t fraction;
  int places;
  const char* refusal;  // nullptr when read
};

void Expect_Words(const Words_Row& row, const Reading& reading) {
  const Read_As read = Read(row.text, reading);
  const std::string shown = Shown(row.text, row.mark);
  if (Expect_Refusal(read, row.refusal, shown)) return;
  // A whole number's sign is that of its number alone.
  EXPECT_EQ(read.value.negative, row.negative && row.places > 0) << shown;
  EXPECT_EQ(read.value.number, row.negative ? -row.whole : row.whole) << shown;
  EXPECT_EQ(read.value.fraction, row.fraction) << shown;
  EXPECT_EQ(read.value.fraction_places, row.places) << shown;
}

TEST(Fraction_Grammar, WhereAMarkIsDecimalInTheWords) {
  const char* const not_digits = not_digits_message;
  const Words_Row rows[] = {
      // 1.8.0's readings: grouped thousands, and "1.000" refused.
      {"1,000", M::either, false, 1000, 0, 0, nullptr},
      {"21,000", M::either, false, 21000, 0, 0, nullptr},
      {"-1,000", M::either, true, 1000, 0, 0, nullptr},
      {"12,500", M::either, false, 12500, 0, 0, nullptr},
      {"1,125", M::either, false, 1125, 0, 0, nullptr},
      {"1,000,000", M::either, false, 1000000, 0, 0, nullptr},
      {"1.000", M::either, false, 0, 0, 0, ambiguous_dot_message},
      {"1.125", M::either, false, 0, 0, 0, ambiguous_dot_message},
      {"999.999", M::either, false, 0, 0, 0, ambiguous_dot_message},
      {"1.000.000", M::either, false, 0, 0, 0, not_digits},
      // Decimal where no group of thousands can be read: not three digits after the mark, a
      // whole part of 0 or of four digits and more, grouped digits of another separator.
      {"2,5", M::either, false, 2, 5, 1, nullptr},
      {"2.5", M::either, false, 2, 5, 1, nullptr},
      {"0,25", M::either, false, 0, 25, 2, nullptr},
      {"1,00", M::either, false, 1, 0, 2, nullptr},
      {"2,50", M::either, false, 2, 50, 2, nullptr},
      {"1,2345", M::either, false, 1, 2345, 4, nullptr},
      {"1,23456", M::either, false, 1, 23456, 5, nullptr},
      {"1.000001", M::either, false, 1, 1, 6, nullptr},
      {"0,125", M::either, false, 0, 125, 3, nullptr},
      {"00,125", M::either, false, 0, 125, 3, nullptr},
      {"1234,567", M::either, false, 1234, 567, 3, nullptr},
      {"1 234,567", M::either, false, 1234, 567, 3, nullptr},
      {"1 000.5", M::either, false, 1000, 5, 1, nullptr},
      {"1.234,567", M::either, false, 1234, 567, 3, nullptr},
      {"1,234.567", M::either, false, 1234, 567, 3, nullptr},
      {"1'234'567,5", M::either, false, 1234567, 5, 1, nullptr},
      {"1\u00a0234,5", M::either, false, 1234, 5, 1, nullptr},
      {"-0,5", M::either, true, 0, 5, 1, nullptr},
      {"\u2212"
       "2,5",
       M::either, true, 2, 5, 1, nullptr},
      {"+2,5", M::either, false, 2, 5, 1, nullptr},
      {" 2,5 \t\r", M::either, false, 2, 5, 1, nullptr},
      {"9 999 999 999 999,999999", M::either, false, 9999999999999, 999999, 6, nullptr},
      // Refused: too many places, too large a whole part, marks that read as neither.
      {"1,1234567", M::either, false, 0, 0, 0, decimal_places_message},
      {"10000000000000,5", M::either, false, 0, 0, 0, size_message},
      {"1,5,5", M::either, false, 0, 0, 0, not_digits},
      {"1,234,5", M::either, false, 0, 0, 0, not_digits},
      {"1 23,5", M::either, false, 0, 0, 0, not_digits},
      {"1 234.567,5", M::either, false, 0, 0, 0, not_digits},
      {"2,", M::either, false, 0, 0, 0, not_digits},
      {",5", M::either, false, 0, 0, 0, not_digits},
      {"2,5.", M::either, false, 0, 0, 0, not_digits},
      // A named comma is the decimal mark wherever it stands last, and dots group.
      {"1,125", M::comma, false, 1, 125, 3, nullptr},
      {"1,000", M::comma, false, 1, 0, 3, nullptr},
      {"1.125", M::comma, false, 1125, 0, 0, nullptr},
      {"1.000.000", M::comma, false, 1000000, 0, 0, nullptr},
      {"1.234,5", M::comma, false, 1234, 5, 1, nullptr},
      {"1 234,5", M::comma, false, 1234, 5, 1, nullptr},
      {"1,000,000", M::comma, false, 0, 0, 0, not_digits},
      {"1,234.5", M::comma, false, 0, 0, 0, not_digits},
      {"1.12", M::comma, false, 0, 0, 0, not_digits},
      // And a named point.
      {"1.125", M::point, false, 1, 125, 3, nullptr},
      {"1.000", M::point, false, 1, 0, 3, nullptr},
      {"1,125", M::point, false, 1125, 0, 0, nullptr},
      {"1,000,000", M::point, false, 1000000, 0, 0, nullptr},
      {"1,234.5", M::point, false, 1234, 5, 1, nullptr},
      {"1.000.000", M::point, false, 0, 0, 0, not_digits},
      {"1.234,5", M::point, false, 0, 0, 0, not_digits},
  };
  for (const Words_Row& row : rows) Expect_Words(row, Words_By(row.mark));
}

// The locale's own byte of a no-break space groups a fraction's whole part too.
TEST(Fraction_Grammar, ASingleByteNoBreakSpaceGroupsTheWholePart) {
  Expect_Words({"1\xa0"
                "234,5",
                M::either, false, 1234, 5, 1, nullptr},
               Words_By(M::either, 0xA0));
}

// A percent sign with --percent: after the digits, or after one space of any kind.
TEST(Fraction_Grammar, APercentSignWithPercentOnly) {
  const struct {
    const char* text;
    bool percent;
    bool read;
  } rows[] = {
      {"0,1%", true, true},       {"0,1 %", true, true},    {"0,1\u00a0%", true, true},
      {"0,1\u202f%", true, true}, {"25%", true, true},      {"-25 % \t", true, true},
      {"0,1%", false, false},     {"0,1 %", false, false},  {"25%", false, false},
      {"0,1  %", true, false},    {"0,1\t%", true, false},  {"0,1%%", true, false},
      {"0,1% 5", true, false},    {"%", true, false},       {"0,%", true, false},
      {"0'%", true, false},       {"0,1 % %", true, false},
  };
  for (const auto& row : rows) {
    Reading reading = Words_By(M::either);
    reading.percent = row.percent;
    const Read_As read = Read(row.text, reading);
    if (row.read) {
      EXPECT_EQ(read.refusal, "") << row.text;
    } else {
      EXPECT_EQ(read.refusal, not_digits_message) << row.text << " with --percent " << row.percent;
    }
  }
  Reading reading = Words_By(M::either, 0xA0);
  reading.percent = true;
  const Read_As read = Read("0,1\xa0%", reading);
  EXPECT_EQ(read.refusal, "");
  EXPECT_EQ(read.value.fraction, 1);
}

// The refusal that a form of the words makes of a fraction, and of no whole number.
TEST(Fraction_Grammar, AFormThatRefusesFractions) {
  for (const char* message : {fraction_ordinal_message, fraction_gender_message}) {
    Reading reading = Words_By(M::either);
    reading.fraction_refusal = message;
    EXPECT_EQ(Read("2,5", reading).refusal, message);
    EXPECT_EQ(Read("0,125", reading).refusal, message);
    EXPECT_EQ(Read("1,125", reading).refusal, "");
    EXPECT_EQ(Read("2", reading).refusal, "");
    EXPECT_EQ(Read("1.125", reading).refusal, ambiguous_dot_message);
  }
}

// The amounts' reading of the same rule, with their own messages.
TEST(Fraction_Grammar, AmountsByTheDecimalMark) {
  const struct {
    const char* text;
    M mark;
    std::int64_t whole;
    int cents;
    const char* refusal;
  } rows[] = {
      {"1,125", M::either, 0, 0, ambiguous_amount_message},
      {"1.125", M::either, 0, 0, ambiguous_amount_message},
      {"1,5", M::either, 1, 50, nullptr},
      {"1.234.567", M::either, 1234567, 0, nullptr},
      {"1,125", M::comma, 0, 0, amount_decimals_message},
      {"1.125", M::comma, 1125, 0, nullptr},
      {"1.234,56", M::comma, 1234, 56, nullptr},
      {"1,234.56", M::comma, 0, 0, not_an_amount_message},
      {"1.12", M::comma, 0, 0, not_an_amount_message},
      {"1,125", M::point, 1125, 0, nullptr},
      {"1.125", M::point, 0, 0, amount_decimals_message},
      {"1,234.56", M::point, 1234, 56, nullptr},
      {"1.234.567", M::point, 0, 0, not_an_amount_message},
  };
  for (const auto& row : rows) {
    const Read_As read = Read(row.text, Reading_By(Operand_Kind::amount, row.mark));
    const std::string shown = Shown(row.text, row.mark);
    if (Expect_Refusal(read, row.refusal, shown)) continue;
    EXPECT_EQ(read.value.amount.whole, row.whole) << shown;
    EXPECT_EQ(read.value.amount.cents, row.cents) << shown;
  }
}

// A year reads whole numbers alone, whatever the decimal mark.
TEST(Fraction_Grammar, AYearHasNoFraction) {
  for (const char* text : {"1990,5", "1.990", "1990.0", "0,5"}) {
    EXPECT_EQ(Read(text, {Operand_Kind::year, -1}).refusal, not_digits_message) << text;
  }
  EXPECT_EQ(Read("1,990", {Operand_Kind::year, -1}).value.date.year, 1990);
}

}  // namespace
}  // namespace numwords
