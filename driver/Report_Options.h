#ifndef NUMWORDS_DRIVER_REPORT_OPTIONS_H
#define NUMWORDS_DRIVER_REPORT_OPTIONS_H

#include <cstdint>

#include "translator/Amount.h"
#include "translator/Numeral_Form.h"

namespace numwords {

// What is written for each number: its whole report, or the words of its decimal number alone, a
// line for each language, as the cardinal or in another form, or the words of an amount of
// money; in both languages, Russian first, or in one.
struct Report_Options {
  enum class Languages : std::uint8_t { both, russian, english };

  // Written as the list of what it holds: {Languages::english, true}.
  Report_Options(Languages chosen = Languages::both, bool words = false, Numeral_Form numeral = {})
      : languages(chosen), words_only(words), form(numeral) {}

  Languages languages;
  bool words_only;
  Numeral_Form form;  // of the words alone
  // Each number is an amount of money, written in words as the words alone are, in `form`'s case;
  // or a date or a year alone; or a year.
  bool amount = false;
  Amount_Form amount_form;
  bool date = false;
  bool year = false;

  bool Russian() const { return languages != Languages::english; }
  bool English() const { return languages != Languages::russian; }
};

}  // namespace numwords

#endif
