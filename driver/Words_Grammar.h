#ifndef NUMWORDS_DRIVER_WORDS_GRAMMAR_H
#define NUMWORDS_DRIVER_WORDS_GRAMMAR_H

#include <cstdint>
#include <stdexcept>

#include "driver/Digit_Groups.h"
#include "driver/Number_Grammar.h"
#include "storage/Storage_Values.h"

namespace numwords {

// The refusal of a year of --year, a number of the words alone outside 1 to 9999.
inline constexpr char not_a_year_message[] = "not a year; write a year from 1 to 9999.";

// Reads a number of the words alone from `next()`, which gives one byte (0 to 255) after another
// and then `end`: white space and empty lines, an optional sign (+, -, or U+2212 in UTF-8), digits
// that may be grouped by threes (Digit_Run::Grouped) with one separator throughout (a space,
// U+00A0 or U+202F in UTF-8 or `no_break_space`, an apostrophe, a comma: no decimal mark), and
// blanks to the line's end. Zero is a number; one beyond 9999999999999 either way is refused with
// the size message, anything else with the not-digits message. With `only_blanks`, it says
// whether the line held nothing but white space.
template <class Next>
std::int64_t Read_Words_Number(Next next, int end, int no_break_space,
                               bool* only_blanks = nullptr) {
  const auto refuse = [] { throw std::runtime_error(not_digits_message); };
  int c = next();
  while (Space_Before(c)) c = next();
  if (only_blanks != nullptr) *only_blanks = c == end;
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    c = next();
  } else if (c == 0xE2) {  // U+2212, the minus sign
    if (next() != 0x88 || next() != 0x92) refuse();
    negative = true;
    c = next();
  }
  if (!Is_Digit(c)) refuse();
  Digit_Run run;
  run.Read(c, next, no_break_space);
  if (!run.well_formed || run.last == Group_Separator::dot || !run.One_Kind() || !run.Grouped()) {
    refuse();
  }
  for (; c != '\n' && c != end; c = next()) {
    if (!Blank_On_Line(c)) refuse();
  }
  if (run.value > largest_number) throw std::runtime_error(size_message);
  return negative ? -run.value : run.value;
}

// The year of --year that `number` is: from 1 to 9999, any other number refused with the year's
// message.
inline int Year_Of(std::int64_t number) {
  if (number < 1 || number > 9999) throw std::runtime_error(not_a_year_message);
  return static_cast<int>(number);
}

// Reads a year of --year from `next()` as Read_Words_Number reads a number, then as Year_Of takes
// it.
template <class Next>
int Read_Year(Next next, int end, int no_break_space, bool* only_blanks = nullptr) {
  return Year_Of(Read_Words_Number(next, end, no_break_space, only_blanks));
}

}  // namespace numwords

#endif
