/*
 * Spells a date as month, ordinal day and year, or a year alone when the month is 0. Two numerals
 * built from the same style share the work: the ordinal serves the day and the cardinal every part
 * of the year.
 */
#include "english/Date_Words_eng.h"

namespace numwords {
namespace {

const char* const month_names[12] = {"January ",   "February ", "March ",    "April ",
                                     "May ",       "June ",     "July ",     "August ",
                                     "September ", "October ",  "November ", "December "};

}  // namespace

Date_Words_eng::Date_Words_eng(const Text_Style& style) : cardinal(style), ordinal(style, true) {}

void Date_Words_eng::Append_Year(int year, std::vector<std::string>& words) const {
  const int high = year / 100;
  const int low = year % 100;
  // This test comes first so that 2000 is "two thousand" and not "twenty hundred". 2009 leaves 9
  // and is read whole; 1905 leaves 905 and goes on as 19 and 5.
  if (year < 1000 || year % 1000 < 10) {
    cardinal.Append_Number(year, words);
  } else if (low == 0) {
    cardinal.Append_Number(high, words);
    words.push_back(cardinal.Cardinals().Get_Scales(0));  // "hundred "
  } else {
    cardinal.Append_Number(high, words);
    if (low < 10) words.emplace_back("oh ");
    cardinal.Append_Number(low, words);
  }
}

std::size_t Date_Words_eng::Spell(const Operand_Value& value,
                                  std::vector<std::string>& words) const {
  const std::size_t first = words.size();
  const Date& date = value.date;
  if (date.month != 0) {
    // The month must be 1 to 12, for the array is indexed without a check.
    words.emplace_back(month_names[date.month - 1]);
    ordinal.Append_Number(date.day, words);
    // The comma after the day: "twenty first, ".
    words.back().back() = ',';
    words.back() += ' ';
  }
  Append_Year(date.year, words);
  return words.size() - first;
}

}  // namespace numwords
