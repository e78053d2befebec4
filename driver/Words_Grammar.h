#ifndef NUMWORDS_DRIVER_WORDS_GRAMMAR_H
#define NUMWORDS_DRIVER_WORDS_GRAMMAR_H

#include <cstdint>
#include <stdexcept>

#include "driver/Digit_Groups.h"
#include "driver/Number_Grammar.h"
#include "storage/Storage_Values.h"
#include "translator/Operand_Value.h"

namespace numwords {

// The refusal of a year of --year, a number of the words alone outside 1 to 9999.
inline constexpr char not_a_year_message[] = "not a year; write a year from 1 to 9999.";

// The refusals of a number of the words alone written with a decimal mark, each after the quote
// of what was typed.
inline constexpr char ambiguous_dot_message[] =
    "ambiguous: a dot before three digits; write 1125, or add --decimal-mark=. for 1.125.";
inline constexpr char decimal_places_message[] = "more than six decimal places; round it to six.";
inline constexpr char fraction_gender_message[] = "a fraction has no gender; leave out -g.";
inline constexpr char fraction_ordinal_message[] = "a fraction has no ordinal; leave out -o.";

// The most digits after the decimal mark: millionths.
inline constexpr int largest_fraction_places = 6;

// How a number of the words alone is read beyond its digits.
struct Words_Rule {
  int no_break_space = -1;  // the byte of U+00A0 in a single-byte character set, or -1
  // Whether a decimal fraction is read at all; without, no dot groups digits and a decimal mark
  // is no number, as a year has it.
  bool fractions = true;
  Decimal_Mark decimal_mark = Decimal_Mark::either;
  // The refusal of a decimal fraction that the words' form cannot write, or nullptr.
  const char* fraction_refusal = nullptr;
  bool percent = false;  // a percent sign may follow the digits, after a space or none
};

// Reads a number of the words alone from `next()`, which gives one byte (0 to 255) after another
// and then `end`: white space and empty lines, an optional sign (+, -, or U+2212 in UTF-8), digits
// that may be grouped by threes (Digit_Run::Grouped) with one separator throughout (a space,
// U+00A0 or U+202F in UTF-8 or `no_break_space`, an apostrophe, a comma), perhaps a decimal mark
// and one to six digits, with `percent` a percent sign, and blanks to the line's end. A mark is
// decimal where Digit_Run::Reading_By has it; where that is ambiguous, a comma groups thousands
// ("1,125" is 1125) and a dot is refused. A dot groups only where the comma is the decimal mark,
// named or after it ("1.234,5"). Zero is a number; one beyond 9999999999999 either way is refused
// with the size message, anything else with the not-digits message or one of those above. With
// `only_blanks`, it says whether the line held nothing but white space.
template <class Next>
Operand_Value Read_Words_Value(Next next, int end, const Words_Rule& rule,
                               bool* only_blanks = nullptr) {
  const auto refuse = [](const char* message = not_digits_message) {
    throw std::runtime_error(message);
  };
  int c = next();
  while (Space_Before(c)) c = next();
  if (only_blanks != nullptr) *only_blanks = c == end;
  const bool negative = Read_Sign(c, next) == Sign::minus;
  if (!Is_Digit(c)) refuse();
  Digit_Run run;
  run.Read(c, next, rule.no_break_space);
  // A percent sign after the digits or after a space of any kind: "0,1%", "0,1 %".
  const bool spaced = run.trailing == Group_Separator::no_break_space ||
                      run.trailing == Group_Separator::narrow_no_break_space;
  if (rule.percent && c == '%' && (run.well_formed || spaced)) {
    c = next();
  } else if (!run.well_formed) {
    refuse();
  }
  for (; c != '\n' && c != end; c = next()) {
    if (!Blank_On_Line(c)) refuse();
  }
  const Decimal_Mark mark = rule.fractions ? rule.decimal_mark : Decimal_Mark::either;
  Decimal_Reading reading = run.Reading_By(mark);
  if (reading == Decimal_Reading::ambiguous) {
    if (run.last == Group_Separator::dot)
      refuse(rule.fractions ? ambiguous_dot_message : not_digits_message);
    reading = Decimal_Reading::whole;
  }
  if (reading == Decimal_Reading::malformed) refuse();
  if (reading == Decimal_Reading::decimal) {
    if (!rule.fractions || !run.Grouped_Before_Last()) refuse();
    if (run.before_last > largest_number) refuse(size_message);
    if (rule.fraction_refusal != nullptr) refuse(rule.fraction_refusal);
    if (run.last_digits > largest_fraction_places) refuse(decimal_places_message);
    return Operand_Value::Of_Fraction(negative, run.before_last,
                                      static_cast<std::int32_t>(run.last_group), run.last_digits);
  }
  if (!run.Grouped() || (run.last == Group_Separator::dot && mark != Decimal_Mark::comma)) {
    refuse();
  }
  if (run.value > largest_number) refuse(size_message);
  return Operand_Value::Of_Number(negative ? -run.value : run.value);
}

// Reads a whole number of the words alone, as Read_Words_Value reads it without fractions.
template <class Next>
std::int64_t Read_Words_Number(Next next, int end, int no_break_space,
                               bool* only_blanks = nullptr) {
  Words_Rule rule;
  rule.no_break_space = no_break_space;
  rule.fractions = false;
  return Read_Words_Value(next, end, rule, only_blanks).number;
}

// The year of --year that `number` is: from 1 to 9999, any other number refused with the year's
// message.
inline int Year_Of(std::int64_t number) {
  if (number < 1 || number > 9999) throw std::runtime_error(not_a_year_message);
  return static_cast<int>(number);
}

// Reads a year of --year from `next()` as Read_Words_Number reads a number, then as Year_Of takes
// it.
template <class Next>
int Read_Year(Next next, int end, int no_break_space, bool* only_blanks = nullptr) {
  return Year_Of(Read_Words_Number(next, end, no_break_space, only_blanks));
}

}  // namespace numwords

#endif
