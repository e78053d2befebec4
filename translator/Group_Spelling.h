#ifndef NUMWORDS_TRANSLATOR_GROUP_SPELLING_H
#define NUMWORDS_TRANSLATOR_GROUP_SPELLING_H

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "translator/Digit_Reversal.h"

namespace numwords {

// The walk that both languages spell by. The digits are taken three at a time from the units
// end (group 1 the units, 2 the thousands, 3 the millions, ...). Each group's words are appended
// in reverse reading order, then the scale word of the group above it; one reversal at the end
// puts the words in reading order. A group of three zeros takes back the scale word meant for it.
//
// `Language` supplies the words:
//   Append_Units(words, group, units, teen)  a units digit (0 to 9) of a group, teen or not
//   Ten(), Tens(t), Teen(u)                   10; t * 10 for t of 2 to 9; 10 + u for u of 1 to 9
//   Append_Hundreds(words, h)                 a nonzero hundreds digit, in reverse reading order
//   Scale(group, units, teen)                 the word after group `group` + 1, whose own units
//                                             digit and teen-ness are given
// `digits` is back in its order on return, whichever way it returns.
template <class Language>
void Spell_By_Groups(std::vector<int>& digits, std::vector<std::string>& words,
                     const Language& language) {
  const Digit_Reversal reversal(digits);
  const std::size_t size = digits.size();
  // Whether the group whose units digit is at `p` has the tens digit 1.
  const auto teen_at = [&digits, size](std::size_t p) { return p + 1 < size && digits[p + 1] == 1; };
  std::size_t p = 0;
  for (int group = 1; p < size; ++group) {
    const int units = digits[p];
    bool all_zero = units == 0;
    language.Append_Units(words, group, units, teen_at(p));
    ++p;
    if (p < size) {
      const int tens = digits[p];
      if (tens != 0) all_zero = false;
      if (tens >= 2) {
        words.push_back(language.Tens(tens));
      } else if (tens == 1 && units == 0) {
        words.push_back(language.Ten());
      } else if (tens == 1) {
        words.pop_back();  // the units word gives way to the teen
        words.push_back(language.Teen(units));
      }
      ++p;
    }
    if (p < size) {
      const int hundreds = digits[p];
      if (hundreds != 0) {
        all_zero = false;
        language.Append_Hundreds(words, hundreds);
      }
      ++p;
    }
    if (p < size && all_zero && group > 1 && !words.empty()) words.pop_back();
    if (p < size) words.push_back(language.Scale(group, digits[p], teen_at(p)));
  }
  std::reverse(words.begin(), words.end());
}

}  // namespace numwords

#endif
