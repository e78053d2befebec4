/*
 * Checks that a positive number becomes its decimal and octal texts, and that zero and negative
 * numbers are refused with an exact message. Refusals go through one helper, which tries both the
 * storing call and the check that stores nothing, so the two must agree. The remaining tests cover
 * the state of one object: empty at first, then replaced by each accepted value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "storage/Storage_Values.h"

namespace numwords {
namespace {

struct Octal_Case {
  std::int64_t value;
  const char* decimal;
  const char* octal;
};

// The rows sit on both sides of a power of eight, where the octal text gains a digit: 4095 is
// 7777, and 4096, which is 8^4, is 10000.
TEST(Storage_Values, MakesDecimalAndOctalTexts) {
  const Octal_Case cases[] = {
      {1, "1", "1"},
      {7, "7", "7"},
      {8, "8", "10"},
      {9, "9", "11"},
      {63, "63", "77"},
      {64, "64", "100"},
      {4095, "4095", "7777"},
      {4096, "4096", "10000"},
      {1234567, "1234567", "4553207"},
      {9999999999999, "9999999999999", "221411634517777"},
  };
  for (const Octal_Case& c : cases) {
    Storage_Values storage;
    storage.Set_Value(c.value);
    EXPECT_EQ(*storage.Get_Decimal_Text(), c.decimal) << c.value;
    EXPECT_EQ(*storage.Get_Octal_Text(), c.octal) << c.value;
  }
}

TEST(Storage_Values, StartsEmpty) {
  Storage_Values storage;
  EXPECT_EQ(*storage.Get_Decimal_Text(), "");
  EXPECT_EQ(*storage.Get_Octal_Text(), "");
}

// An exception of another type passes both handlers and fails the calling test.
void Expect_Refused(std::int64_t value, const std::string& message) {
  Storage_Values storage;
  try {
    storage.Set_Value(value);
    ADD_FAILURE() << value << " was accepted";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(error.what(), message) << value;
  }
  // A refused value must leave no octal text behind.
  EXPECT_EQ(*storage.Get_Octal_Text(), "") << value;
  // Without the texts, the same refusal.
  try {
    Storage_Values::Check_Value(value);
    ADD_FAILURE() << value << " was accepted without its texts";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(error.what(), message) << value;
  }
}

TEST(Storage_Values, RefusesZeroAndNegativeNumbers) {
  Expect_Refused(0, "All digits in input value are equal 0. Please enter the correct value.");
  const std::string not_digits =
      "There are not all symbols are digits. Please enter the correct value.";
  Expect_Refused(-8, not_digits);
  Expect_Refused(-1, not_digits);
  // The lowest value has no positive counterpart in 64 bits, so negating it would overflow.
  Expect_Refused(INT64_MIN, not_digits);
}

TEST(Storage_Values, CheckValueAcceptsWhatSetValueAccepts) {
  for (const std::int64_t value :
       {std::int64_t{1}, std::int64_t{25}, std::int64_t{9999999999999}}) {
    EXPECT_NO_THROW(Storage_Values::Check_Value(value)) << value;
  }
}

TEST(Storage_Values, SecondSetValueGivesTheNewTexts) {
  Storage_Values storage;
  storage.Set_Value(4096);
  storage.Set_Value(9);
  EXPECT_EQ(*storage.Get_Decimal_Text(), "9");
  EXPECT_EQ(*storage.Get_Octal_Text(), "11");
}

// Both pointers are taken before the value is set, so an object replaced by Set_Value would still
// read as empty here.
TEST(Storage_Values, TextsKeepTheirObjectsAcrossCalls) {
  Storage_Values storage;
  const auto decimal = storage.Get_Decimal_Text();
  const auto octal = storage.Get_Octal_Text();
  storage.Set_Value(25);
  EXPECT_EQ(*decimal, "25");
  EXPECT_EQ(*octal, "31");
}

}  // namespace
}  // namespace numwords
