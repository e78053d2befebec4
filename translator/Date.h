#ifndef NUMWORDS_TRANSLATOR_DATE_H
#define NUMWORDS_TRANSLATOR_DATE_H

#include "translator/Lists.h"

namespace numwords {

// A day of the Gregorian calendar, the year 1 to 9999; or, with `month` 0, a year alone.
struct Date {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to the month's last
};

// A language's date or year in words, made for one form.
class Date_Words {
 public:
  virtual ~Date_Words() {}

  // Appends the words of `date` to the empty `word_list`, each ending in one space.
  virtual void Translate(const Date& date, const Word_List& word_list) const = 0;
};

}  // namespace numwords

#endif
