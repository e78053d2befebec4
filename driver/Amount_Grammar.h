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

// A payment order's form right after an amount's digits: "1234-56", a dash and the two digits
// of the minor part, or "1234=", whole units.
struct Payment_Form {
  bool given = false;
  bool whole_only = false;
  int cents = 0;
};

// Reads the form that `c`, the byte right after the digits, begins, from `next()`: `c` is then
// the byte after it. None for any other byte, `c` as it was. A dash that two digits do not follow
// is refused.
template <class Next>
Payment_Form Read_Payment_Form(int& c, Next& next) {
  Payment_Form form;
  if (c == '=') {
    form.whole_only = true;
  } else if (c == '-') {
    const int tens = next();
    const int units = Is_Digit(tens) ? next() : tens;
    if (!Is_Digit(units)) throw std::runtime_error(not_an_amount_message);
    form.cents = (tens - '0') * 10 + (units - '0');
  } else {
    return form;
  }
  form.given = true;
  c = next();
  return form;
}

// The amount of digits that a payment order's form follows: a whole number, grouped by threes
// with one separator throughout. The form gives the minor part, so that a lone dot or comma
// before three digits groups them ("1,234-56"), unless --decimal-mark names it the decimal mark.
inline Amount Payment_Order_Amount(const Digit_Run& run, const Payment_Form& form,
                                   Decimal_Mark mark) {
  bool named_mark = false;  // the separators are the decimal mark that --decimal-mark names
  if (mark == Decimal_Mark::comma) named_mark = run.last == Group_Separator::comma;
  if (mark == Decimal_Mark::point) named_mark = run.last == Group_Separator::dot;
  if (!run.One_Kind() || !run.Grouped() || named_mark) {
    throw std::runtime_error(not_an_amount_message);
  }
  if (run.value > 9999999999999) throw std::runtime_error(amount_above_message);
  Amount amount;
  amount.whole = run.value;
  amount.cents = form.cents;
  amount.whole_only = form.whole_only;
  return amount;
}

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
//
// A payment order writes an amount in two forms of its own, each right after the digits, which
// --decimal-mark leaves as they are: "1234-56", a dash and exactly two digits of the minor part,
// and "1234=", whole units with no minor part (Amount::whole_only). The dash after the digits is
// no sign, which stands before them; "12-3" and "12-345" are no amount.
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
  const Payment_Form form = run.space_after ? Payment_Form() : Read_Payment_Form(c, next);
  // The rest of the line holds blanks only; a line feed ends it where the input goes on.
  while (Blank_On_Line(c)) c = next();
  if (c != end && c != '\n') refuse(not_an_amount_message);
  if (form.given) return Payment_Order_Amount(run, form, mark);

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
