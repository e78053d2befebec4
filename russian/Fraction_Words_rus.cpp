/*
 * Spells a decimal fraction as two counted phrases, the whole part and then the numerator with its
 * denominator. The constructor makes the forms of the counted words for one case, so Spell only
 * picks among them. Both phrases go through Append_Count, which uses the same feminine numeral for
 * each and adds to the caller's list.
 */
#include "russian/Fraction_Words_rus.h"

#include "russian/Declension_rus.h"

namespace numwords {
namespace {

namespace table = declension_rus;

// The grammar of the whole part and of the numerator: the feminine cardinal of the case.
Numeral_Grammar Feminine(Grammatical_Case grammatical_case) {
  Numeral_Grammar grammar;
  grammar.gender = Gender::feminine;
  grammar.grammatical_case = grammatical_case;
  return grammar;
}

}  // namespace

Fraction_Words_rus::Fraction_Words_rus(Grammatical_Case fraction_case, const Text_Style& style)
    : grammatical_case(fraction_case), feminine(Feminine(fraction_case), style) {
  const bool yo = style.yo;
  const int case_index = static_cast<int>(fraction_case);
  const int genitive = static_cast<int>(Grammatical_Case::genitive);
  whole_word = {table::Windows_1251_Word(table::whole_part.singular[case_index], yo),
                table::Windows_1251_Word(table::whole_part.plural[case_index], yo),
                table::Windows_1251_Word(table::whole_part.plural[genitive], yo)};
  const int singular = static_cast<int>(Gender::feminine);
  const int plural = static_cast<int>(Gender::plural);
  // Entry i serves i + 1 decimal places. The unqualified name is the member array, whose size
  // bounds the loop, so table::denominators needs at least as many rows.
  for (std::size_t i = 0; i < sizeof denominators / sizeof denominators[0]; ++i) {
    const table::Ordinal_Stem& stem = table::denominators[i];
    denominators[i] = {table::Windows_1251_Word(table::With_Ending(stem, singular, case_index), yo),
                       table::Windows_1251_Word(table::With_Ending(stem, plural, case_index), yo),
                       table::Windows_1251_Word(table::With_Ending(stem, plural, genitive), yo)};
  }
}

void Fraction_Words_rus::Append_Count(std::int64_t count, const Counted_Forms& forms,
                                      std::vector<std::string>& words) const {
  feminine.Append_Number(count, words);
  const table::Noun_Form form = table::Fraction_Part_Form(count, grammatical_case);
  if (!form.plural) {
    words.push_back(forms.singular);
  } else {
    // The count may ask for the genitive whatever the fraction's case. In the genitive itself both
    // forms were made from the same index, so either gives the same word.
    words.push_back(form.grammatical_case == grammatical_case ? forms.plural
                                                              : forms.genitive_plural);
  }
}

std::size_t Fraction_Words_rus::Spell(const Operand_Value& value,
                                      std::vector<std::string>& words) const {
  const std::size_t first = words.size();
  // The sign stands apart, for a whole part of 0 has none: "минус ноль целых пять десятых".
  if (value.negative) words.push_back(feminine.Minus());
  // The minus is already written, so only the magnitude is spelled: -2 goes in as 2.
  Append_Count(value.negative ? -value.number : value.number, whole_word, words);
  const auto places = static_cast<std::size_t>(value.fraction_places);
  // The places must be 1 to 6, the size of the array: 2,50 has 2 places, so it takes entry 1 with
  // a count of 50.
  Append_Count(value.fraction, denominators[places - 1], words);
  return words.size() - first;
}

}  // namespace numwords
