// What an amount is: every accepted way of writing one, and every refusal with its message.
#include "driver/Amount_Grammar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "driver/Number_Line.h"

namespace numwords {
namespace {

// The amount an argument stands for, with the no-break space of a single-byte set.
Amount Amount_Of_Argument(const std::string& text, int no_break_space = -1) {
  return Operand_Of_Argument(text, {Operand_Kind::amount, no_break_space}).amount;
}

TEST(Amount_Grammar, AcceptsTheWaysAmountsAreWritten) {
  const struct {
    const char* text;
    std::int64_t whole;
    int cents;
  } rows[] = {
      {"1234.56", 1234, 56},
      {"1234,56", 1234, 56},
      {"1234", 1234, 0},
      {"0,5", 0, 50},
      {"0.05", 0, 5},
      {"0", 0, 0},
      {"0025,50", 25, 50},
      {"1 234 567,89", 1234567, 89},
      {"1\u00a0234\u00a0567,89", 1234567, 89},
      {"1\u202f234,5", 1234, 50},
      {"1'234'567.89", 1234567, 89},
      {"1,234,567.89", 1234567, 89},
      {"1.234.567,89", 1234567, 89},
      {"1,234,567", 1234567, 0},
      {"1.234.567", 1234567, 0},
      {"1,234.5", 1234, 50},
      {"12 345", 12345, 0},
      {"123 456.7", 123456, 70},
      {" \t25.50 \r", 25, 50},
      {"\xEF\xBB\xBF"
       "7",
       7, 0},
      {"9999999999999.99", 9999999999999, 99},
      {"9 999 999 999 999,99", 9999999999999, 99},
  };
  for (const auto& row : rows) {
    try {
      const Amount amount = Amount_Of_Argument(row.text);
      EXPECT_EQ(amount.whole, row.whole) << row.text;
      EXPECT_EQ(amount.cents, row.cents) << row.text;
    } catch (const std::runtime_error& refusal) {
      ADD_FAILURE() << row.text << ": " << refusal.what();
    }
  }
}

// A no-break space of a single-byte character set groups digits where it is that set's.
TEST(Amount_Grammar, NoBreakSpaceOfASingleByteSet) {
  EXPECT_EQ(Amount_Of_Argument("1\x9a"
                               "234,50",
                               0x9A)
                .whole,
            1234);
  EXPECT_EQ(Amount_Of_Argument("1\xa0"
                               "234\xa0"
                               "567",
                               0xA0)
                .whole,
            1234567);
  EXPECT_THROW(Amount_Of_Argument("1\x9a"
                                  "234,50"),
               std::runtime_error);
  EXPECT_THROW(Amount_Of_Argument("1\xa0"
                                  "234",
                                  0x9A),
               std::runtime_error);
}

TEST(Amount_Grammar, RefusesWhatItCannotReadForSure) {
  const struct {
    const char* text;
    const char* message;
  } rows[] = {
      // A lone mark before three digits, after a whole part that could be a first group.
      {"1,234", ambiguous_amount_message},
      {"12.500", ambiguous_amount_message},
      {"1.005", ambiguous_amount_message},
      {"999,999", ambiguous_amount_message},
      // More than two decimals where the mark can only be the decimal one.
      {"1234.567", amount_decimals_message},
      {"12,3456", amount_decimals_message},
      {"1,234.567", amount_decimals_message},
      {"1 234,567", amount_decimals_message},
      {"0.001", amount_decimals_message},
      // Above the largest whole part.
      {"10000000000000", amount_above_message},
      {"10 000 000 000 000,00", amount_above_message},
      {"99999999999999999999999999.5", amount_above_message},
      // A sign before the digits, whatever follows them, and the minus sign U+2212.
      {"-5", signed_amount_message},
      {"+5", signed_amount_message},
      {"\u2212"
       "5",
       signed_amount_message},
      {" \t-1 234,56", signed_amount_message},
      {"+0", signed_amount_message},
      {"-1,234", signed_amount_message},
      // Not an amount at all.
      {"", not_an_amount_message},
      {" ", not_an_amount_message},
      {"abc", not_an_amount_message},
      {"12a", not_an_amount_message},
      {"-", not_an_amount_message},
      {"-x", not_an_amount_message},
      {"--5", not_an_amount_message},
      {"- 5", not_an_amount_message},
      {"5-", not_an_amount_message},
      {"\xE2\x88"
       "5",
       not_an_amount_message},
      // An en dash is no sign.
      {"\xE2\x80\x93"
       "5",
       not_an_amount_message},
      {"1e3", not_an_amount_message},
      {",50", not_an_amount_message},
      {"12.", not_an_amount_message},
      {"12,", not_an_amount_message},
      {"1,,234", not_an_amount_message},
      {"1  234", not_an_amount_message},
      {"1 234 ,5", not_an_amount_message},
      {"12 34", not_an_amount_message},
      {"1234 567", not_an_amount_message},
      {"1 2345", not_an_amount_message},
      {"1 234'567", not_an_amount_message},
      {"1,234 567", not_an_amount_message},
      {"1 234.567,89", not_an_amount_message},
      // A whole part whose groups are not those of a grouped number, before its decimals.
      {"1 23 456,78", not_an_amount_message},
      {"1 234'567,89", not_an_amount_message},
      {"1234 567,89", not_an_amount_message},
      {"0 123,45", not_an_amount_message},
      {"0.123,45", not_an_amount_message},
      {"1,234,56", not_an_amount_message},
      {"1.234,567.89", not_an_amount_message},
      {"1.2.3", not_an_amount_message},
      {"12,34.5", not_an_amount_message},
      {"25 26", not_an_amount_message},
      {"25\t26", not_an_amount_message},
      {"25\n", not_an_amount_message},
      {"1\xC2\x20"
       "234",
       not_an_amount_message},
      {"1\xE2\x80\xA0"
       "234",
       not_an_amount_message},
  };
  for (const auto& row : rows) {
    try {
      const Amount amount = Amount_Of_Argument(row.text);
      ADD_FAILURE() << "'" << row.text << "' was taken as " << amount.whole << "." << amount.cents;
    } catch (const std::runtime_error& refusal) {
      EXPECT_STREQ(refusal.what(), row.message) << "'" << row.text << "'";
    }
  }
}

}  // namespace
}  // namespace numwords
