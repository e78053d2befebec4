#include "russian/Amount_Words_rus.h"

#include <boost/make_shared.hpp>
#include <vector>

#include "russian/Declension_rus.h"
#include "translator/Lists.h"

namespace numwords {
namespace {

namespace table = declension_rus;

// The cardinal that counts `noun`, in the amount's case and style.
Numeral_Form Cardinal_Of(const table::Noun& noun, const Numeral_Form& amount) {
  Numeral_Form form;
  form.gender = noun.gender;
  form.grammatical_case = amount.grammatical_case;
  form.yo = amount.yo;
  form.literary = amount.literary;
  return form;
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

// The capital of a Windows-1251 letter: а to я and ё.
void Capitalise(std::string& word) {
  auto& first = reinterpret_cast<unsigned char&>(word[0]);
  if (first >= 0xE0) {
    first = static_cast<unsigned char>(first - 0x20);
  } else if (first == 0xB8) {
    first = 0xA8;
  }
}

}  // namespace

Amount_Words_rus::Counted::Counted(const table::Noun& noun, const Numeral_Form& form)
    : numeral(Cardinal_Of(noun, form)), noun_forms(Forms_Of(noun, form.yo)) {}

Amount_Words_rus::Amount_Words_rus(const Numeral_Form& form, const Amount_Form& amount_form)
    : grammatical_case(form.grammatical_case),
      minor_in_words(amount_form.minor_in_words),
      units(table::currency_nouns[static_cast<int>(amount_form.currency)].unit, form),
      minor_units(table::currency_nouns[static_cast<int>(amount_form.currency)].minor_unit, form) {}

void Amount_Words_rus::Append(const Counted& counted, std::int64_t count, bool in_words,
                              std::vector<std::string>& words) const {
  if (!in_words) {
    words.push_back(Two_Digits(static_cast<int>(count)));
  } else {
    counted.numeral.Append_Number(count, words);
  }
  const table::Noun_Form noun = table::Counted_Noun(count, grammatical_case);
  words.push_back(Word_At(counted.noun_forms, (noun.plural ? case_count : 0) +
                                                  static_cast<int>(noun.grammatical_case)));
}

void Amount_Words_rus::Translate(const Amount& amount, const Word_List& word_list) const {
  Append(units, amount.whole, true, *word_list);
  Append(minor_units, amount.cents, minor_in_words, *word_list);
  if (grammatical_case == Grammatical_Case::nominative) Capitalise(word_list->front());
}

}  // namespace numwords
