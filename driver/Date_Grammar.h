#ifndef NUMWORDS_DRIVER_DATE_GRAMMAR_H
#define NUMWORDS_DRIVER_DATE_GRAMMAR_H

#include <cstddef>
#include <stdexcept>

#include "driver/Digit_Groups.h"
#include "translator/Date.h"

namespace numwords {

// The refusals of a date, each after the quote of what was typed.
inline constexpr char slashed_date_message[] =
    "a date with slashes is ambiguous; write 2026-12-21 or 21.12.2026.";
inline constexpr char not_a_date_message[] = "not a date; write 2026-12-21 or 21.12.2026.";
inline constexpr char no_such_day_message[] = "there is no such day.";

// Whether `day` of `month` (1 to 12) is in the Gregorian calendar's `year` (1 to 9999): 29
// February only in a leap year, a year that 4 divides but 100 does not, or that 400 divides.
inline bool Is_Day(int year, int month, int day) {
  static const int month_days[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  if (month == 2 && day == 29) return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  return day <= month_days[month - 1];
}

// Reads a date from `next()`, which gives one byte (0 to 255) after another and then `end`; a
// line feed ends the date's line. Blanks may stand around it, and empty lines before it. A date
// is YYYY-MM-DD (ISO 8601) or DD.MM.YYYY, its day and month of one digit or two (1.1.2027), or
// YYYY alone, a year. Throws std::runtime_error with one of the messages above. With
// `only_blanks`, it says whether there was nothing but white space.
template <class Next>
Date Read_Date(Next next, int end, bool* only_blanks = nullptr) {
  int c = next();
  while (Space_Before(c)) c = next();
  if (only_blanks != nullptr) *only_blanks = c == end;
  // The date's own characters; a longer one is no date.
  char text[16];
  std::size_t size = 0;
  bool slash = false;
  bool too_long = false;
  for (; c != end && c != '\n' && !Blank_On_Line(c); c = next()) {
    slash = slash || c == '/';
    if (size < sizeof text) {
      text[size++] = static_cast<char>(c);
    } else {
      too_long = true;
    }
  }
  while (Blank_On_Line(c)) c = next();
  const bool rest_blank = c == end || c == '\n';
  // The rest of the line is read to its end, as a refused number's is.
  while (c != end && c != '\n') c = next();
  if (slash && rest_blank) throw std::runtime_error(slashed_date_message);
  if (too_long || !rest_blank) throw std::runtime_error(not_a_date_message);

  // The fields between the separators: their values and counts of digits.
  int fields[3] = {0, 0, 0};
  std::size_t digits[3] = {0, 0, 0};
  std::size_t count = 1;
  char separator = '\0';
  for (std::size_t i = 0; i < size; ++i) {
    const char d = text[i];
    if (Is_Digit(d)) {
      // A field of more than four digits is refused by its count of digits, whatever its value,
      // which an int need not hold.
      if (digits[count - 1] < 4) fields[count - 1] = fields[count - 1] * 10 + (d - '0');
      ++digits[count - 1];
    } else if ((d == '-' || d == '.') && count < 3 && (separator == '\0' || separator == d)) {
      separator = d;
      ++count;
    } else {
      throw std::runtime_error(not_a_date_message);
    }
  }
  Date date;
  if (count == 1 && digits[0] == 4) {
    date.year = fields[0];
    if (date.year < 1) throw std::runtime_error(no_such_day_message);
    return date;
  }
  if (count == 3 && separator == '-' && digits[0] == 4 && digits[1] == 2 && digits[2] == 2) {
    date = {fields[0], fields[1], fields[2]};
  } else if (count == 3 && separator == '.' && digits[0] >= 1 && digits[0] <= 2 && digits[1] >= 1 &&
             digits[1] <= 2 && digits[2] == 4) {
    date = {fields[2], fields[1], fields[0]};
  } else {
    throw std::runtime_error(not_a_date_message);
  }
  if (!Is_Day(date.year, date.month, date.day)) throw std::runtime_error(no_such_day_message);
  return date;
}

}  // namespace numwords

#endif
