#ifndef NUMWORDS_TRANSLATOR_GROUP_SPELLING_H
#define NUMWORDS_TRANSLATOR_GROUP_SPELLING_H

#include <algorithm>
#include <cstddef>
#include <vector>

namespace numwords {

// The longest digit list that can be spelled: five groups, up to the trillions.
const std::size_t most_digits = 15;

// The walk that both languages spell by. The digits are taken three at a time from the units
// end (group 1 the units, 2 the thousands, 3 the millions, 4 the billions, 5 the trillions) and
// spelled from the highest group down, each group's words in reading order and then its scale
// word. A group of three zeros has no scale word. A list that is empty, begins with 0, has more
// than `most_digits` digits or holds a value outside 0 to 9 spells no words.
//
// `language` appends the words to its own word list:
//   Append_Hundreds(h)                 a nonzero hundreds digit
//   Append_Tens(t)                     t * 10, for t of 2 to 9
//   Append_Teen(u)                     10 + u, for u of 0 to 9
//   Append_Units(group, u)             a units digit (0 to 9) of a group, not in a teen
//   Append_Scale(group, u, teen)       the word after group `group` (2 to 5), whose own units
//                                      digit and teen-ness are given
template <class Language>
void Spell_By_Groups(const std::vector<int>& digits, Language language) {
  const std::size_t size = digits.size();
  if (size == 0 || size > most_digits || digits.front() == 0) return;
  if (std::any_of(digits.begin(), digits.end(), [](int d) { return d < 0 || d > 9; })) return;

  for (std::size_t group = (size + 2) / 3; group >= 1; --group) {
    // Position of the group's units digit; its tens and hundreds stand before it, if at all.
    const std::size_t p = size - 1 - 3 * (group - 1);
    const int units = digits[p];
    const int tens = p >= 1 ? digits[p - 1] : 0;
    const int hundreds = p >= 2 ? digits[p - 2] : 0;
    const bool teen = tens == 1;

    if (hundreds != 0) language.Append_Hundreds(hundreds);
    if (teen) {
      language.Append_Teen(units);
    } else {
      if (tens >= 2) language.Append_Tens(tens);
      language.Append_Units(static_cast<int>(group), units);
    }
    if (group >= 2 && (hundreds != 0 || tens != 0 || units != 0)) {
      language.Append_Scale(static_cast<int>(group), units, teen);
    }
  }
}

}  // namespace numwords

#endif
