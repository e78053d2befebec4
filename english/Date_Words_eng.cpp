#include "english/Date_Words_eng.h"

#include "translator/Lists.h"

namespace numwords {
namespace {

Numeral_Form Style_Of(const Numeral_Form& form, bool ordinal) {
  Numeral_Form style;
  style.ordinal = ordinal;
  style.hyphens = form.hyphens;
  return style;
}

const char* const month_names[12] = {"January ",   "February ", "March ",    "April ",
                                     "May ",       "June ",     "July ",     "August ",
                                     "September ", "October ",  "November ", "December "};

}  // namespace

Date_Words_eng::Date_Words_eng(const Numeral_Form& form)
    : cardinal(Style_Of(form, false)), ordinal(Style_Of(form, true)) {}

void Date_Words_eng::Append_Year(int year, std::vector<std::string>& words) const {
  const int high = year / 100;
  const int low = year % 100;
  if (year < 1000 || (year >= 2000 && year <= 2009) || year % 1000 == 0) {
    cardinal.Append_Number(year, words);
  } else if (low == 0) {
    cardinal.Append_Number(high, words);
    words.emplace_back("hundred ");
  } else {
    cardinal.Append_Number(high, words);
    if (low < 10) words.emplace_back("oh ");
    cardinal.Append_Number(low, words);
  }
}

void Date_Words_eng::Translate(const Date& date, const Word_List& word_list) const {
  std::vector<std::string>& words = *word_list;
  if (date.month != 0) {
    words.emplace_back(month_names[date.month - 1]);
    ordinal.Append_Number(date.day, words);
    // The comma after the day: "twenty first, ".
    words.back().back() = ',';
    words.back() += ' ';
  }
  Append_Year(date.year, words);
}

}  // namespace numwords
