#ifndef NUMWORDS_DRIVER_AMOUNT_GRAMMAR_H
#define NUMWORDS_DRIVER_AMOUNT_GRAMMAR_H

#include <cstdint>
#include <stdexcept>

#include "driver/Digit_Groups.h"
#include "translator/Amount.h"

namespace numwords {

// The refusals of an amount, each after the quote of what was typed.
inline constexpr char not_an_amount_message[] = "not an amount; write it as 1234.56 or 1 234,56.";
inline constexpr char ambiguous_amount_message[] =
    "ambiguous: a comma or a dot before three digits; write 1234 or 1234.00.";
inline constexpr char amount_decimals_message[] = "more than two decimal places; round it first.";
inline constexpr char amount_above_message[] = "the amount is above 9999999999999.99.";
inline constexpr char signed_amount_message[] = "an amount has no sign; write it without one.";

// Reads an amount, an exact decimal string, from `next()`, which gives one byte (0 to 255) after
// another and then `end`; a line feed ends the amount's line. Blanks (space, tab, CR, VT, FF) may
// stand around it, and empty lines before it. The whole part is digits, which may be grouped by
// threes as Digit_Run::Grouped has it, with one separator throughout: a space, U+00A0 or U+202F
// in UTF-8 (or U+00A0 as the one byte `no_break_space` of a single-byte character set), an
// apostrophe, or the one of '.' and ',' that is not the decimal mark. Then may come the decimal
// mark and one or two digits, one being tenths. With both '.' and ',' the last one is the decimal
// mark; a lone '.' or ',' before exactly three digits, after a whole part of one to three that
// does not begin with 0, is ambiguous. A `mark` of --decimal-mark is the decimal mark wherever
// it stands last, the other one then grouping (Digit_Run::Reading_By). A sign before the digits
// (+, -, or U+2212 in UTF-8, the signs that the words of a number take) is refused with a message
// of its own, which asks for the amount without it. Throws std::runtime_error with one of the
// messages above. With `only_blanks`, it says whether there was nothing but white space, which is
// no amount either.
template <class Next>
Amount Read_Amount(Next next, int end, int no_break_space = -1, bool* only_blanks = nullptr,
                   Decimal_Mark mark = Decimal_Mark::either) {
  const auto refuse = [](const char* message) { throw std::runtime_error(message); };

  int c = next();
  while (Space_Before(c)) c = next();
  if (only_blanks != nullptr) *only_blanks = c == end;
  const bool sign = Read_Sign(c, next) != Sign::none;
  if (!Is_Digit(c)) refuse(not_an_amount_message);
  if (sign) refuse(signed_amount_message);
  Digit_Run run;
  run.Read(c, next, no_break_space);
  if (!run.well_formed) refuse(not_an_amount_message);
  // The rest of the line holds blanks only; a line feed ends it where the input goes on.
  while (Blank_On_Line(c)) c = next();
  if (c != end && c != '\n') refuse(not_an_amount_message);

  // The last separator is the decimal mark where it is a dot or a comma that the separators
  // before it, of one other kind, do not repeat: "1234.56", "1 234,56", "1,234.56". The others
  // group the whole part, all of one kind: "1.234.567" has no decimals. A named mark settles it.
  const Decimal_Reading reading = run.Reading_By(mark);
  if (reading == Decimal_Reading::malformed) refuse(not_an_amount_message);
  if (reading == Decimal_Reading::ambiguous) refuse(ambiguous_amount_message);
  const bool decimal = reading == Decimal_Reading::decimal;
  if (!(decimal ? run.Grouped_Before_Last() : run.Grouped())) refuse(not_an_amount_message);
  if (decimal && run.last_digits > 2) refuse(amount_decimals_message);
  Amount amount;
  amount.whole = decimal ? run.before_last : run.value;
  if (amount.whole > 9999999999999) refuse(amount_above_message);
  if (decimal) {
    amount.cents = static_cast<int>(run.last_digits == 1 ? run.last_group * 10 : run.last_group);
  }
  return amount;
}

}  // namespace numwords

#endif
