#include "russian/Date_Words_rus.h"

#include <boost/make_shared.hpp>

#include "russian/Declension_rus.h"
#include "translator/Lists.h"

namespace numwords {
namespace {

namespace table = declension_rus;

// The ordinal of a gender and a case, in the style of `form`.
Numeral_Form Ordinal_Of(const Numeral_Form& form, Gender gender,
                        Grammatical_Case grammatical_case) {
  Numeral_Form ordinal = form;
  ordinal.ordinal = true;
  ordinal.gender = gender;
  ordinal.grammatical_case = grammatical_case;
  ordinal.animate = false;
  return ordinal;
}

}  // namespace

Date_Words_rus::Date_Words_rus(const Numeral_Form& form)
    : day(Ordinal_Of(form, Gender::neuter, form.grammatical_case)),
      year_of_date(Ordinal_Of(form, Gender::masculine, Grammatical_Case::genitive)),
      year_alone(Ordinal_Of(form, Gender::masculine, form.grammatical_case)),
      months(boost::make_shared<std::vector<std::string>>()),
      of_year(table::Windows_1251_Word(table::year[static_cast<int>(Grammatical_Case::genitive)],
                                       form.yo)),
      year_word(
          table::Windows_1251_Word(table::year[static_cast<int>(form.grammatical_case)], form.yo)) {
  for (const char* month : table::months)
    months->push_back(table::Windows_1251_Word(month, form.yo));
}

void Date_Words_rus::Translate(const Date& date, const Word_List& word_list) const {
  std::vector<std::string>& words = *word_list;
  if (date.month == 0) {
    year_alone.Append_Number(date.year, words);
    words.push_back(year_word);
    return;
  }
  day.Append_Number(date.day, words);
  words.push_back(Word_At(months, date.month - 1));
  year_of_date.Append_Number(date.year, words);
  words.push_back(of_year);
}

}  // namespace numwords
