/*
 * Joins a numeral to the noun it counts. The constructor settles both forms of the noun once, and
 * Spell hands the value to the whole or the fraction speller, then picks a form.
 */
#include "english/Number_Words_eng.h"

namespace numwords {

Number_Words_eng::Number_Words_eng(const Text_Style& style, bool ordinal_numeral,
                                   const Count_Noun& noun)
    : whole(style, ordinal_numeral), fraction(style), ordinal(ordinal_numeral) {
  switch (noun.kind) {
    case Count_Noun::Kind::none:
      break;
    case Count_Noun::Kind::percent:
      singular = plural = "percent ";
      break;
    case Count_Noun::Kind::own:
      // at() throws std::out_of_range when fewer than two forms are given.
      singular = noun.forms.at(0) + " ";
      plural = noun.forms.at(1) + " ";
      break;
  }
}

std::size_t Number_Words_eng::Spell(const Operand_Value& value,
                                    std::vector<std::string>& words) const {
  const std::size_t numeral_words =
      value.Has_Fraction() ? fraction.Spell(value, words) : whole.Spell(value, words);
  // A fraction is never one, so 1.5 takes the plural although its whole part is 1.
  const bool one = !value.Has_Fraction() && (value.number == 1 || value.number == -1);
  const std::string& noun = ordinal || one ? singular : plural;
  if (!noun.empty()) words.push_back(noun);
  // The noun is not counted in the result.
  return numeral_words;
}

}  // namespace numwords
