#include "translator/Number_Digits.h"

#include <cstddef>

namespace numwords {

Number_Digits Number_Digits::Russian(Digit_Group_Mark mark) {
  // In UTF-8: U+00A0 and U+202F.
  switch (mark) {
    case Digit_Group_Mark::no_break_space:
      return {"\xC2\xA0", 5, ','};
    case Digit_Group_Mark::narrow_no_break_space:
      return {"\xE2\x80\xAF", 5, ','};
    case Digit_Group_Mark::space:
      break;
  }
  return {" ", 5, ','};
}

Number_Digits Number_Digits::English() { return {",", 4, '.'}; }

void Number_Digits::Append_Number(const Operand_Value& value, std::string& text) const {
  // A fraction's sign is its own field, for "-0,5" has a whole part of 0.
  if (value.negative || value.number < 0) text += '-';
  // The magnitude of the whole part: the words alone read no number near the limit of int64_t.
  Append_Whole(value.number < 0 ? -value.number : value.number, text);
  if (!value.Has_Fraction()) return;
  text += mark;
  const std::string fraction = std::to_string(value.fraction);
  // The zeros that the digits began with: "0,05" is 5 in 2 places.
  for (auto i = fraction.size(); i < static_cast<std::size_t>(value.fraction_places); ++i) {
    text += '0';
  }
  text += fraction;
}

void Number_Digits::Append_Whole(std::int64_t whole, std::string& text) const {
  const std::string digits = std::to_string(whole);
  const auto count = static_cast<int>(digits.size());
  if (count < grouped_digits) {
    text += digits;
    return;
  }
  for (int i = 0; i < count; ++i) {
    // A separator before each group of three, counted from the last digit.
    if (i > 0 && (count - i) % 3 == 0) text += separator;
    text += digits[static_cast<std::size_t>(i)];
  }
}

}  // namespace numwords
