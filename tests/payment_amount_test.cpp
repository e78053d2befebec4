// A payment order's amounts: "1234-56" and "1234=" read, with each grouping and decimal mark, and
// their refusals.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "driver/Amount_Grammar.h"
#include "driver/Number_Line.h"
#include "tests/Test_Inputs.h"

namespace numwords {
namespace {

using Mark = Decimal_Mark;

Reading Amount_Reading(Mark mark) {
  Reading reading;
  reading.kind = Operand_Kind::amount;
  reading.decimal_mark = mark;
  return reading;
}

// The amount of `text` as an argument is read (plain digits by a shorter way than the rule's) and
// as the dialogue's line is: both must agree.
Amount Amount_Read(const std::string& text, Mark mark) {
  const Amount argument = Operand_Of_Argument(text, Amount_Reading(mark)).amount;
  Input_Buffer in(test::Reading(text + "\n"));
  const Amount line = Read_Operand_Line(in, Amount_Reading(mark)).amount;
  EXPECT_EQ(line.whole, argument.whole) << text;
  EXPECT_EQ(line.cents, argument.cents) << text;
  EXPECT_EQ(line.whole_only, argument.whole_only) << text;
  return argument;
}

TEST(Payment_Amount, ReadsTheFormsOfAPaymentOrder) {
  const struct {
    const char* text;
    Mark mark;
    std::int64_t whole;
    int cents;
    bool whole_only;
  } rows[] = {
      {"1234-56", Mark::either, 1234, 56, false},
      {"1234-00", Mark::either, 1234, 0, false},
      {"0-05", Mark::either, 0, 5, false},
      {"12-34", Mark::either, 12, 34, false},
      {"1234=", Mark::either, 1234, 0, true},
      {"0=", Mark::either, 0, 0, true},
      {" \t1234-56 \r", Mark::either, 1234, 56, false},
      {"\t1234=  ", Mark::either, 1234, 0, true},
      // Grouped by threes with each separator of an amount; a lone dot or comma groups, the
      // dash or '=' giving the minor part.
      {"1 234-56", Mark::either, 1234, 56, false},
      {"1 234=", Mark::either, 1234, 0, true},
      {"1\u00a0234\u00a0567-89", Mark::either, 1234567, 89, false},
      {"1\u202f234=", Mark::either, 1234, 0, true},
      {"1'234'567-01", Mark::either, 1234567, 1, false},
      {"1,234-56", Mark::either, 1234, 56, false},
      {"1.234=", Mark::either, 1234, 0, true},
      {"1.234.567-89", Mark::either, 1234567, 89, false},
      {"12,345,678=", Mark::either, 12345678, 0, true},
      // With --decimal-mark, the mark it does not name groups.
      {"1234-56", Mark::comma, 1234, 56, false},
      {"1234=", Mark::point, 1234, 0, true},
      {"1.234-56", Mark::comma, 1234, 56, false},
      {"1,234=", Mark::point, 1234, 0, true},
      {"1 234-56", Mark::point, 1234, 56, false},
      {"9999999999999-99", Mark::either, 9999999999999, 99, false},
      {"9 999 999 999 999=", Mark::either, 9999999999999, 0, true},
  };
  for (const auto& row : rows) {
    try {
      const Amount amount = Amount_Read(row.text, row.mark);
      EXPECT_EQ(amount.whole, row.whole) << row.text;
      EXPECT_EQ(amount.cents, row.cents) << row.text;
      EXPECT_EQ(amount.whole_only, row.whole_only) << row.text;
    } catch (const std::runtime_error& refusal) {
      ADD_FAILURE() << row.text << ": " << refusal.what();
    }
  }
}

TEST(Payment_Amount, RefusesWhatIsNotExactlyThoseForms) {
  const struct {
    const char* text;
    Mark mark;
    const char* message;
  } rows[] = {
      // Exactly two digits after the dash, and blanks alone after them.
      {"1234-5", Mark::either, not_an_amount_message},
      {"1234-567", Mark::either, not_an_amount_message},
      {"12-3", Mark::either, not_an_amount_message},
      {"12-345", Mark::either, not_an_amount_message},
      {"1234-", Mark::either, not_an_amount_message},
      {"1234-5x", Mark::either, not_an_amount_message},
      {"1234- 56", Mark::either, not_an_amount_message},
      {"1234-5 6", Mark::either, not_an_amount_message},
      {"1234-56=", Mark::either, not_an_amount_message},
      {"1234-56-78", Mark::either, not_an_amount_message},
      // Nothing after '='.
      {"1234=56", Mark::either, not_an_amount_message},
      {"1234==", Mark::either, not_an_amount_message},
      {"1234=-56", Mark::either, not_an_amount_message},
      // Right after the digits: no blank before the dash or '='.
      {"1234 -56", Mark::either, not_an_amount_message},
      {"1234 =", Mark::either, not_an_amount_message},
      {"1 234 =", Mark::either, not_an_amount_message},
      {"1234\t=", Mark::either, not_an_amount_message},
      {"=", Mark::either, not_an_amount_message},
      // A dash that is no hyphen-minus: an en dash and the minus sign.
      {"1234\u2013"
       "56",
       Mark::either, not_an_amount_message},
      {"1234\u2212"
       "56",
       Mark::either, not_an_amount_message},
      // A sign before the digits keeps its own refusal.
      {"-1234", Mark::either, signed_amount_message},
      {"-1234-56", Mark::either, signed_amount_message},
      {"+1234=", Mark::either, signed_amount_message},
      // Decimals and the payment order's form at once.
      {"12.34-56", Mark::either, not_an_amount_message},
      {"1234.56=", Mark::either, not_an_amount_message},
      {"1234,00-00", Mark::either, not_an_amount_message},
      {"1.234-56", Mark::point, not_an_amount_message},
      {"1,234=", Mark::comma, not_an_amount_message},
      // Digits that are not grouped by threes with one separator.
      {"1 23-45", Mark::either, not_an_amount_message},
      {"12 3456=", Mark::either, not_an_amount_message},
      {"0 123-45", Mark::either, not_an_amount_message},
      {"1 234,567=", Mark::either, not_an_amount_message},
      {"1,234.567-89", Mark::either, not_an_amount_message},
      {"1 234 -56", Mark::either, not_an_amount_message},
      {"12,=", Mark::either, not_an_amount_message},
      // Above the largest whole part.
      {"10000000000000-00", Mark::either, amount_above_message},
      {"10 000 000 000 000=", Mark::either, amount_above_message},
  };
  for (const auto& row : rows) {
    try {
      const Amount amount = Amount_Read(row.text, row.mark);
      ADD_FAILURE() << "'" << row.text << "' was taken as " << amount.whole << "." << amount.cents;
    } catch (const std::runtime_error& refusal) {
      EXPECT_STREQ(refusal.what(), row.message) << "'" << row.text << "'";
    }
  }
}

}  // namespace
}  // namespace numwords
