/*
 * Spells a date, or a year alone, as ordinals and nouns appended to the caller's word list. The
 * constructor prepares the numerals, the months and the forms of "год" once for a case and a
 * style; Spell then picks among them and returns how many words it added.
 */
#include "russian/Date_Words_rus.h"

#include <boost/make_shared.hpp>

#include "russian/Declension_rus.h"

namespace numwords {
namespace {

namespace table = declension_rus;

Numeral_Grammar Ordinal_Of(Gender gender, Grammatical_Case grammatical_case) {
  Numeral_Grammar ordinal;
  ordinal.ordinal = true;
  ordinal.gender = gender;
  ordinal.grammatical_case = grammatical_case;
  return ordinal;
}

}  // namespace

// In a full date the year and its noun stay genitive whatever case is asked, since they depend on
// the day: the dative changes only the day's ordinal, "первому января".
Date_Words_rus::Date_Words_rus(Grammatical_Case grammatical_case, const Text_Style& style)
    : day(Ordinal_Of(Gender::neuter, grammatical_case), style),
      year_of_date(Ordinal_Of(Gender::masculine, Grammatical_Case::genitive), style),
      year_alone(Ordinal_Of(Gender::masculine, grammatical_case), style),
      months(boost::make_shared<std::vector<std::string>>()),
      of_year(table::Windows_1251_Word(table::year[static_cast<int>(Grammatical_Case::genitive)],
                                       style.yo)),
      year_word(
          table::Windows_1251_Word(table::year[static_cast<int>(grammatical_case)], style.yo)) {
  for (const char* month : table::months) {
    months->push_back(table::Windows_1251_Word(month, style.yo));
  }
}

std::size_t Date_Words_rus::Spell(const Operand_Value& value,
                                  std::vector<std::string>& words) const {
  const std::size_t first = words.size();
  const Date& date = value.date;
  // Month 0 marks a year alone and has to return here, before month - 1 would become the index -1.
  if (date.month == 0) {
    year_alone.Append_Number(date.year, words);
    words.push_back(year_word);
    return words.size() - first;
  }
  day.Append_Number(date.day, words);
  words.push_back(Word_At(months, date.month - 1));
  year_of_date.Append_Number(date.year, words);
  words.push_back(of_year);
  return words.size() - first;
}

}  // namespace numwords
