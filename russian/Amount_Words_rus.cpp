#include "russian/Amount_Words_rus.h"

#include <boost/make_shared.hpp>
#include <cstddef>
#include <vector>

#include "russian/Declension_rus.h"
#include "translator/First_Letter_Case.h"

namespace numwords {
namespace {

namespace table = declension_rus;

// The cardinal that counts `noun` in a case.
Numeral_Grammar Cardinal_Of(const table::Noun& noun, Grammatical_Case grammatical_case) {
  Numeral_Grammar grammar;
  grammar.gender = noun.gender;
  grammar.grammatical_case = grammatical_case;
  return grammar;
}

// Each form of `noun` with its space, in Windows-1251: the singular's cases, then the plural's.
Word_Table Forms_Of(const table::Noun& noun, bool yo) {
  Word_Table forms = boost::make_shared<std::vector<std::string>>();
  for (const char* word : noun.singular) {
    forms->push_back(table::Windows_1251_Word(word, yo));
  }
  for (const char* word : noun.plural) {
    forms->push_back(table::Windows_1251_Word(word, yo));
  }
  return forms;
}

}  // namespace

Amount_Words_rus::Counted::Counted(const table::Noun& noun, Grammatical_Case grammatical_case,
                                   const Text_Style& style)
    : numeral(Cardinal_Of(noun, grammatical_case), style), noun_forms(Forms_Of(noun, style.yo)) {}

Amount_Words_rus::Amount_Words_rus(Grammatical_Case amount_case, const Text_Style& style,
                                   const Amount_Form& amount_form)
    : grammatical_case(amount_case),
      minor_in_words(amount_form.minor == Minor_Style::words),
      form(amount_form),
      units(table::currency_nouns[static_cast<int>(amount_form.currency)].unit, amount_case, style),
      minor_units(table::currency_nouns[static_cast<int>(amount_form.currency)].minor_unit,
                  amount_case, style) {}

void Amount_Words_rus::Append(const Counted& counted, std::int64_t count, bool in_words,
                              std::vector<std::string>& words) const {
  if (!in_words) {
    words.push_back(Two_Digits(static_cast<int>(count)));
  } else {
    counted.numeral.Append_Number(count, words);
  }
  Append_Noun(counted, count, words);
}

void Amount_Words_rus::Append_Noun(const Counted& counted, std::int64_t count,
                                   std::vector<std::string>& words) const {
  const table::Noun_Form noun = table::Counted_Noun(table::Count_Class_Of(count), grammatical_case);
  words.push_back(Word_At(counted.noun_forms, (noun.plural ? case_count : 0) +
                                                  static_cast<int>(noun.grammatical_case)));
}

std::size_t Amount_Words_rus::Spell(const Operand_Value& value,
                                    std::vector<std::string>& words) const {
  const std::size_t first = words.size();
  units.numeral.Append_Number(value.amount.whole, words);
  const std::size_t numeral_words = words.size() - first;
  Append_Noun(units, value.amount.whole, words);
  if (Writes_Minor_Part(value.amount, form)) {
    Append(minor_units, value.amount.cents, minor_in_words, words);
  }
  if (grammatical_case == Grammatical_Case::nominative) Capitalise(words[first]);
  return numeral_words;
}

}  // namespace numwords
