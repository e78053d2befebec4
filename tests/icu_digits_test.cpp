// The digits that --brackets writes, against ICU's number formatter given the same marks: Russian
// grouped from five digits up (ICU's minimum of two digits in the first group), English from
// four, on every number from -1000 to 20,000 and on random numbers of up to 13 digits, whole,
// negative and with a decimal fraction of 1 to 6 places; an amount's whole part on the whole
// numbers of 0 and more.
#include <gtest/gtest.h>
#include <unicode/dcfmtsym.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <iomanip>
#include <random>
#include <sstream>
#include <string>

#include "tests/Number_Draws.h"
#include "translator/Number_Digits.h"

namespace numwords {
namespace {

namespace number = icu::number;

const std::uint64_t seed = 20261227;

// ICU's formatter with a language's marks, which it is given rather than takes from a locale.
class Icu_Digits {
 public:
  Icu_Digits(const char* group_mark, const char* decimal_mark, UNumberGroupingStrategy grouping) {
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(icu::Locale::getRoot(), status);
    symbols.setSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol,
                      icu::UnicodeString::fromUTF8(group_mark));
    symbols.setSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol,
                      icu::UnicodeString::fromUTF8(decimal_mark));
    // From UTF-8, as the others: ICU 76 makes a UnicodeString of a char16_t literal through
    // std::u16string_view, whose layout a test built with libc++ does not share with ICU.
    symbols.setSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol,
                      icu::UnicodeString::fromUTF8("-"));
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    formatter = number::NumberFormatter::withLocale(icu::Locale::getRoot())
                    .symbols(symbols)
                    .grouping(grouping);
  }

  // The digits of the decimal number `decimal` ("-0.05"), with `places` after the mark.
  std::string Of(const std::string& decimal, int places) const {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = formatter.precision(number::Precision::fixedFraction(places))
                                        .formatDecimal(decimal, status)
                                        .toString(status);
    EXPECT_TRUE(U_SUCCESS(status)) << decimal << ": " << u_errorName(status);
    std::string utf8;
    return text.toUTF8String(utf8);
  }

 private:
  number::LocalizedNumberFormatter formatter;
};

struct Language_Digits {
  const char* name;
  Number_Digits ours;
  Icu_Digits icu;
};

// Our digits of `value` against ICU's, for each language and group mark.
void Expect_As_Icu(Language_Digits (&languages)[4], const Operand_Value& value) {
  std::ostringstream decimal;
  if (value.negative || value.number < 0) decimal << '-';
  decimal << (value.number < 0 ? -value.number : value.number);
  if (value.Has_Fraction()) {
    decimal << '.' << std::setw(value.fraction_places) << std::setfill('0') << value.fraction;
  }
  for (const Language_Digits& language : languages) {
    std::string ours;
    language.ours.Append_Number(value, ours);
    const std::string icu = language.icu.Of(decimal.str(), value.fraction_places);
    ASSERT_EQ(ours, icu) << language.name << ": " << decimal.str();
    // An amount's whole part, which has neither sign nor fraction.
    if (value.number >= 0 && !value.negative && !value.Has_Fraction()) {
      std::string whole;
      language.ours.Append_Whole(value.number, whole);
      ASSERT_EQ(whole, icu) << language.name << ": " << decimal.str();
    }
  }
}

TEST(Number_Digits, AsIcuGroupsThemWithTheSameMarks) {
  Language_Digits languages[] = {
      {"ru space", Number_Digits::Russian(Digit_Group_Mark::space), {" ", ",", UNUM_GROUPING_MIN2}},
      {"ru nbsp",
       Number_Digits::Russian(Digit_Group_Mark::no_break_space),
       {"\u00A0", ",", UNUM_GROUPING_MIN2}},
      {"ru narrow",
       Number_Digits::Russian(Digit_Group_Mark::narrow_no_break_space),
       {"\u202F", ",", UNUM_GROUPING_MIN2}},
      {"en", Number_Digits::English(), {",", ".", UNUM_GROUPING_ON_ALIGNED}},
  };
  for (std::int64_t number = -1000; number <= 20000; ++number) {
    Expect_As_Icu(languages, Operand_Value::Of_Number(number));
  }
  std::mt19937_64 engine(seed);
  for (int i = 0; i < 20000; ++i) {
    const std::int64_t magnitude = test::Draw(engine, 0, test::Power_Of_Ten(13) - 1);
    const bool negative = test::Draw(engine, 0, 1) == 1;
    const int places = static_cast<int>(test::Draw(engine, 0, 6));
    if (places == 0) {
      Expect_As_Icu(languages, Operand_Value::Of_Number(negative ? -magnitude : magnitude));
      continue;
    }
    // Small fractions too, whose digits begin with zeros.
    const auto fraction = static_cast<std::int32_t>(test::Draw(
        engine, 0, test::Power_Of_Ten(static_cast<int>(test::Draw(engine, 1, places))) - 1));
    const std::int64_t whole = test::Draw(engine, 0, 1) == 1 ? 0 : magnitude;
    Expect_As_Icu(languages, Operand_Value::Of_Fraction(negative, whole, fraction, places));
  }
}

}  // namespace
}  // namespace numwords
