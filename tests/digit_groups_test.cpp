// Digits grouped by threes: the one rule that numbers of the words alone and amounts of money
// share, each row held through both grammars, and through the run of digits itself.
#include "driver/Digit_Groups.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "driver/Amount_Grammar.h"
#include "driver/Number_Line.h"
#include "storage/Storage_Values.h"

namespace numwords {
namespace {

// What a grouping gives, as each grammar reads it; the amount's whole part alone.
struct Read_As {
  bool words_taken;
  std::int64_t words;
  std::string words_refusal;
  bool amount_taken;
  std::int64_t amount;
  std::string amount_refusal;
};

Read_As Read_Both(const std::string& text, int no_break_space) {
  Read_As read{};
  try {
    read.words = Operand_Of_Argument(text, {Operand_Kind::words, no_break_space}).number;
    read.words_taken = true;
  } catch (const std::runtime_error& refusal) {
    read.words_refusal = refusal.what();
  }
  try {
    const Amount amount = Operand_Of_Argument(text, {Operand_Kind::amount, no_break_space}).amount;
    read.amount = amount.cents == 0 ? amount.whole : -1;
    read.amount_taken = true;
  } catch (const std::runtime_error& refusal) {
    read.amount_refusal = refusal.what();
  }
  return read;
}

// Every separator, alone and throughout; a first group of one to three digits, the others of
// three; one kind of separator throughout; no first group that begins with 0.
TEST(Digit_Groups, OneRuleForNumbersAndAmounts) {
  const struct {
    const char* text;
    std::int64_t value;  // -1: refused by both
    int no_break_space;
  } rows[] = {
      {"1234567", 1234567, -1},
      {"1 234 567", 1234567, -1},
      {"12 345", 12345, -1},
      {"123 456", 123456, -1},
      {"1'234'567", 1234567, -1},
      {"1,234,567", 1234567, -1},
      {"1\u00a0234\u00a0567", 1234567, -1},
      {"1\u202f234\u202f567", 1234567, -1},
      {"1\xa0"
       "234\xa0"
       "567",
       1234567, 0xA0},
      {"1\x9a"
       "234",
       1234, 0x9A},
      {"9 999 999 999 999", 9999999999999, -1},
      {"0", 0, -1},
      {"007", 7, -1},
      // Groups that are not threes.
      {"1 23 456", -1, -1},
      {"1 23 456 789", -1, -1},
      {"1234 567", -1, -1},
      {"1 2345", -1, -1},
      {"12 34", -1, -1},
      {"1 234 56", -1, -1},
      {"1,234,56", -1, -1},
      // Two kinds of separator, or two in a row, or a broken one.
      {"1 234'567", -1, -1},
      {"1'234 567", -1, -1},
      {"1,234 567", -1, -1},
      {"1\u00a0234 567", -1, -1},
      {"1  234", -1, -1},
      {"1'' 234", -1, -1},
      {"1\xc2\x20"
       "234",
       -1, -1},
      {"1\xe2\x80\xa0"
       "234",
       -1, -1},
      {"1\xa0"
       "234",
       -1, -1},
      // No grouped number begins with 0.
      {"0 123", -1, -1},
      {"0,123,456", -1, -1},
      {"00 123", -1, -1},
      {"0'000", -1, -1},
  };
  for (const auto& row : rows) {
    const Read_As read = Read_Both(row.text, row.no_break_space);
    if (row.value >= 0) {
      EXPECT_TRUE(read.words_taken) << "'" << row.text << "': " << read.words_refusal;
      EXPECT_EQ(read.words, row.value) << "'" << row.text << "'";
      EXPECT_TRUE(read.amount_taken) << "'" << row.text << "': " << read.amount_refusal;
      EXPECT_EQ(read.amount, row.value) << "'" << row.text << "'";
    } else {
      EXPECT_EQ(read.words_refusal, not_digits_message) << "'" << row.text << "'";
      EXPECT_EQ(read.amount_refusal, not_an_amount_message) << "'" << row.text << "'";
    }
  }
}

// The run of digits as the grammars judge it: what its groups and separators were, wherever it
// ends.
TEST(Digit_Groups, ARunOfDigits) {
  using Kind = Group_Separator;
  const struct {
    const char* text;
    int separators;
    Kind last;
    Kind before;
    bool grouped;
    bool grouped_before_last;
    bool well_formed;
    std::int64_t value;
    std::int64_t before_last;
    const char* rest;  // what follows the run
  } rows[] = {
      {"1234", 0, Kind::none, Kind::none, true, true, true, 1234, 0, ""},
      {"1 234 x", 1, Kind::space, Kind::none, true, true, true, 1234, 1, "x"},
      {"1.234,56", 2, Kind::comma, Kind::dot, false, true, true, 123456, 1234, ""},
      {"1 234.567,8", 3, Kind::comma, Kind::mixed, false, true, true, 12345678, 1234567, ""},
      {"12 34", 1, Kind::space, Kind::none, false, true, true, 1234, 12, ""},
      {"1234 567,89", 2, Kind::comma, Kind::space, false, false, true, 123456789, 1234567, ""},
      {"0 123,4", 2, Kind::comma, Kind::space, false, false, true, 1234, 123, ""},
      {"0,5", 1, Kind::comma, Kind::none, false, true, true, 5, 0, ""},
      {"1,", 0, Kind::none, Kind::none, true, true, false, 1, 0, ""},
      {"1'a", 0, Kind::none, Kind::none, true, true, false, 1, 0, "a"},
  };
  for (const auto& row : rows) {
    const std::string text = row.text;
    std::size_t at = 0;
    const auto next = [&text, &at] {
      return at < text.size() ? static_cast<unsigned char>(text[at++]) : Input_Buffer::end;
    };
    int c = next();
    Digit_Run run;
    run.Read(c, next, -1);
    std::string rest;
    for (; c != Input_Buffer::end; c = next()) rest += static_cast<char>(c);
    EXPECT_EQ(run.separators, row.separators) << text;
    EXPECT_EQ(run.last, row.last) << text;
    EXPECT_EQ(run.before, row.before) << text;
    EXPECT_EQ(run.Grouped(), row.grouped) << text;
    EXPECT_EQ(run.Grouped_Before_Last(), row.grouped_before_last) << text;
    EXPECT_EQ(run.well_formed, row.well_formed) << text;
    EXPECT_EQ(run.value, row.value) << text;
    EXPECT_EQ(run.before_last, row.before_last) << text;
    EXPECT_EQ(rest, row.rest) << text;
  }
}

}  // namespace
}  // namespace numwords
