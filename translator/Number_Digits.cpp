#include "translator/Number_Digits.h"

#include <cstddef>
#include <limits>

namespace numwords {

Number_Digits Number_Digits::Russian(Digit_Group_Mark mark) {
  // In UTF-8: U+00A0 and U+202F.
  switch (mark) {
    case Digit_Group_Mark::no_break_space:
      return {"\xC2\xA0", 10000, ','};
    case Digit_Group_Mark::narrow_no_break_space:
      return {"\xE2\x80\xAF", 10000, ','};
    case Digit_Group_Mark::space:
      break;
  }
  return {" ", 10000, ','};
}

Number_Digits Number_Digits::English() { return {",", 1000, '.'}; }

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
  // From the last digit back, into room for the 19 digits of int64_t and their separators, and
  // then appended at once: a line of --brackets costs little more than its words alone.
  char room[64];
  char* const end = room + sizeof room;
  char* begin = end;
  // A whole part too small to be grouped has one group that no count of digits fills.
  const int group = whole >= grouped_from ? 3 : std::numeric_limits<int>::max();
  int in_group = 0;
  do {
    if (in_group == group) {
      for (std::size_t i = separator_size; i > 0; --i) *--begin = separator[i - 1];
      in_group = 0;
    }
    *--begin = static_cast<char>('0' + whole % 10);
    whole /= 10;
    ++in_group;
  } while (whole > 0);
  text.append(begin, static_cast<std::size_t>(end - begin));
}

}  // namespace numwords
