#ifndef NUMWORDS_TRANSLATOR_GROUP_SPELLING_H
#define NUMWORDS_TRANSLATOR_GROUP_SPELLING_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace numwords {

// The longest digit list that can be spelled: five groups, up to the trillions.
const std::size_t most_digits = 15;

// Where a word stands in the number, for the forms whose last word differs from a cardinal's
// (the ordinals: "twenty first", "одна тысяча сотый", "двухтысячный").
enum class Word_Place : std::uint8_t {
  inner,            // more words follow
  last,             // the number's last word
  count_of_last,    // a word of the count before the number's last word, its scale word
  one_before_last,  // that count, when it is one alone: the "one" of "one thousandth"
};

// The walk that every form of both languages spells by. The digits are taken three at a time
// from the units end (group 1 the units, 2 the thousands, 3 the millions, 4 the billions, 5 the
// trillions) and spelled from the highest group down, each group's words in reading order and
// then its scale word. A group of three zeros has no scale word. A list that is empty, begins
// with 0, has more than `most_digits` digits or holds a value outside 0 to 9 spells no words.
//
// `language` appends the words to its own word list, each told its place:
//   Append_Hundreds(h, place)               a nonzero hundreds digit
//   Append_Tens(t, place)                   t * 10, for t of 2 to 9
//   Append_Teen(u, place)                   10 + u, for u of 0 to 9
//   Append_Units(group, u, place)           a units digit (0 to 9) of a group, not in a teen;
//                                           a 0 stands nowhere and is told `inner`
//   Append_Scale(group, u, teen, place)     the word after group `group` (2 to 5), whose own
//                                           units digit and teen-ness are given
template <class Language>
void Spell_By_Groups(const int* digits, std::size_t size, Language&& language) {
  if (size == 0 || size > most_digits || digits[0] == 0) return;
  if (std::any_of(digits, digits + size, [](int d) { return d < 0 || d > 9; })) return;
  // The group of the last nonzero digit, whose words are the number's last.
  std::size_t last_nonzero = size - 1;
  while (digits[last_nonzero] == 0) --last_nonzero;
  const std::size_t last_group = (size - 1 - last_nonzero) / 3 + 1;

  for (std::size_t group = (size + 2) / 3; group >= 1; --group) {
    // Position of the group's units digit; its tens and hundreds stand before it, if at all.
    const std::size_t p = size - 1 - 3 * (group - 1);
    const int units = digits[p];
    const int tens = p >= 1 ? digits[p - 1] : 0;
    const int hundreds = p >= 2 ? digits[p - 2] : 0;
    const bool teen = tens == 1;
    const bool ends = group == last_group;
    // In the last group its last word ends the number; in a higher last group every word is of
    // the count before the scale word that ends it.
    const auto place = [ends, group, hundreds, tens, units](bool last_in_group) {
      if (!ends) return Word_Place::inner;
      if (group == 1) return last_in_group ? Word_Place::last : Word_Place::inner;
      return hundreds == 0 && tens == 0 && units == 1 ? Word_Place::one_before_last
                                                      : Word_Place::count_of_last;
    };

    if (hundreds != 0) language.Append_Hundreds(hundreds, place(tens == 0 && units == 0));
    if (teen) {
      language.Append_Teen(units, place(true));
    } else {
      if (tens >= 2) language.Append_Tens(tens, place(units == 0));
      language.Append_Units(static_cast<int>(group), units,
                            units != 0 ? place(true) : Word_Place::inner);
    }
    if (group >= 2 && (hundreds != 0 || tens != 0 || units != 0)) {
      language.Append_Scale(static_cast<int>(group), units, teen,
                            ends ? Word_Place::last : Word_Place::inner);
    }
  }
}

template <class Language>
void Spell_By_Groups(const std::vector<int>& digits, Language&& language) {
  Spell_By_Groups(digits.data(), digits.size(), std::forward<Language>(language));
}

}  // namespace numwords

#endif
