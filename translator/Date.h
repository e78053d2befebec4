#ifndef NUMWORDS_TRANSLATOR_DATE_H
#define NUMWORDS_TRANSLATOR_DATE_H

namespace numwords {

// A day of the Gregorian calendar, the year 1 to 9999; or, with `month` 0, a year alone.
struct Date {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to the month's last
};

}  // namespace numwords

#endif
