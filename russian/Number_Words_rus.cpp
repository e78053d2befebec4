/*
 * Spells a number as fraction words if it has a decimal part and as a whole numeral otherwise,
 * then adds the noun that it counts. The constructor works out the noun's form for each class of
 * count, so Spell only has to find the class and look the form up.
 */
#include "russian/Number_Words_rus.h"

#include "russian/Own_Noun_rus.h"

namespace numwords {
namespace {

namespace table = declension_rus;

// The form of `noun` after a count of `count_class` in a case, with its space.
std::string Counted_Form(const table::Noun& noun, table::Count_Class count_class,
                         Grammatical_Case grammatical_case, bool yo) {
  return table::Windows_1251_Word(table::Counted_Form(noun, count_class, grammatical_case), yo);
}

}  // namespace

Number_Words_rus::Number_Words_rus(const Numeral_Grammar& grammar, const Text_Style& style,
                                   const Count_Noun& noun)
    : whole(grammar, style),
      fraction(grammar.grammatical_case, style),
      ordinal(grammar.ordinal),
      counts_noun(noun.kind != Count_Noun::Kind::none) {
  const Own_Noun_rus own(noun.forms, grammar.grammatical_case);
  // The index is the class's own value, so the enumerators must run from 0 without gaps; Spell
  // reads the array by the same cast.
  for (std::size_t i = 0; i < table::count_class_count; ++i) {
    const auto count_class = static_cast<table::Count_Class>(i);
    switch (noun.kind) {
      case Count_Noun::Kind::none:
        break;
      case Count_Noun::Kind::percent:
        noun_forms[i] =
            Counted_Form(table::percent, count_class, grammar.grammatical_case, style.yo);
        break;
      case Count_Noun::Kind::own:
        // A null result leaves the entry empty, and Spell then adds no noun.
        if (const std::string* form = own.After(count_class)) noun_forms[i] = *form + " ";
        break;
    }
  }
}

std::size_t Number_Words_rus::Spell(const Operand_Value& value,
                                    std::vector<std::string>& words) const {
  const std::size_t numeral_words =
      value.Has_Fraction() ? fraction.Spell(value, words) : whole.Spell(value, words);
  // The numbers alone, the most common words, take no count's class.
  if (!counts_noun) return numeral_words;
  const table::Count_Class count_class =
      ordinal ? table::Count_Class::one : table::Count_Class_Of(value.number, value.Has_Fraction());
  const std::string& noun = noun_forms[static_cast<std::size_t>(count_class)];
  if (!noun.empty()) words.push_back(noun);
  // The noun is in `words` but not in this count, so the count marks where the numeral ends.
  return numeral_words;
}

}  // namespace numwords
