#ifndef NUMWORDS_TRANSLATOR_NUMBER_FORM_H
#define NUMWORDS_TRANSLATOR_NUMBER_FORM_H

#include <cstdint>
#include <string>
#include <vector>

namespace numwords {

// The separator of the digit groups that --brackets writes: a space, U+00A0 or U+202F, so that
// a word processor breaks no line inside "1 234 567".
enum class Digit_Group_Mark : std::uint8_t { space, no_break_space, narrow_no_break_space };

// The first letter of a line's words: as each kind has it (an amount in the nominative and an
// English amount begin with a capital, everything else in small letters), or always a capital,
// or always small.
enum class First_Letter : std::uint8_t { automatic, capital, small };

// What a count of the words alone counts, written after its numeral in the form the count asks:
// nothing, the percent, or a noun of the user's own.
struct Count_Noun {
  enum class Kind : std::uint8_t { none, percent, own };

  Kind kind = Kind::none;
  // Of the user's own noun, in Windows-1251 as the program keeps its words, each without its
  // space. Russian: as the noun stands after 1, after 2 and after 5 in the case asked, and
  // perhaps then the genitive plural and the genitive singular; English: singular and plural.
  std::vector<std::string> forms;
};

// How the words alone write a number beyond its numeral's grammar and style: the digits before
// the words in round brackets, the separator of their groups, the noun counted, the first
// letter.
struct Number_Form {
  bool brackets = false;
  Digit_Group_Mark group_mark = Digit_Group_Mark::space;
  Count_Noun noun;
  First_Letter first_letter = First_Letter::automatic;
};

}  // namespace numwords

#endif
