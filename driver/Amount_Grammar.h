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

// Reads an amount, an exact decimal string, from `next()`, which gives one byte (0 to 255) after
// another and then `end`; a line feed ends the amount's line. Blanks (space, tab,
// CR, VT, FF) may stand around it, and empty lines before it. The whole
// part is digits, which may be grouped by threes with one separator throughout: a space, U+00A0
// or U+202F in UTF-8 (or U+00A0 as the one byte `no_break_space` of a single-byte character
// set), an apostrophe, or the one of '.' and ',' that is not the decimal mark. Then
// may come the decimal mark and one or two digits, one being tenths. With both '.' and ',' the
// last one is the decimal mark; a lone '.' or ',' before exactly three digits, after a whole part
// of one to three that does not begin with 0, is ambiguous. Throws std::runtime_error with one of
// the messages above. With `only_blanks`, it says whether there was nothing but white space, which
// is no amount either.
template <class Next>
Amount Read_Amount(Next next, int end, int no_break_space = -1, bool* only_blanks = nullptr) {
  const auto refuse = [](const char* message) { throw std::runtime_error(message); };
  const std::int64_t cap = 100000000000000;  // above every whole part that is accepted

  int c = next();
  while (Blank_On_Line(c) || c == '\n') c = next();
  if (only_blanks != nullptr) *only_blanks = c == end;
  if (!Is_Digit(c)) refuse(not_an_amount_message);
  // A first group of grouped digits never begins with 0: "0.001" has decimals.
  const bool leading_zero = c == '0';

  // The digits in groups between separators: group 0 first, group `separators` last.
  using Kind = Group_Separator;
  int separators = 0;
  int dots = 0;
  int commas = 0;
  Kind last_kind = Kind::none;     // of the last separator
  Kind kinds_before = Kind::none;  // of those before it: one kind, or mixed
  int first_digits = 0;            // of group 0
  int previous_digits = 0;         // of the group before the last separator
  int last_digits = 0;             // of the last group
  bool inner_threes = true;        // every group between the first and the previous one has 3
  std::int64_t all_digits = 0;     // the value of every digit so far, capped
  std::int64_t before_last = 0;    // the value of the digits before the last separator
  std::int64_t last_group = 0;     // the value of the last group, capped
  while (true) {
    for (; Is_Digit(c); c = next()) {
      const int d = c - '0';
      all_digits = all_digits >= cap ? cap : all_digits * 10 + d;
      last_group = last_group >= cap ? cap : last_group * 10 + d;
      ++last_digits;
      if (separators == 0) ++first_digits;
    }
    // A separator between digits, or the end of the amount.
    const Kind kind = Read_Group_Separator(c, next, no_break_space);
    if (kind == Kind::broken) refuse(not_an_amount_message);
    if (kind == Kind::none) break;
    // Two separators in a row, or one at the end.
    if (!Is_Digit(c)) refuse(not_an_amount_message);
    if (separators >= 2 && previous_digits != 3) inner_threes = false;
    if (last_kind != Kind::none) {
      kinds_before =
          kinds_before == Kind::none || kinds_before == last_kind ? last_kind : Kind::mixed;
    }
    last_kind = kind;
    dots += kind == Kind::dot;
    commas += kind == Kind::comma;
    ++separators;
    previous_digits = last_digits;
    before_last = all_digits;
    last_digits = 0;
    last_group = 0;
  }
  // The rest of the line holds blanks only; a line feed ends it where the input goes on.
  while (Blank_On_Line(c)) c = next();
  if (c != end && c != '\n') refuse(not_an_amount_message);

  // Which separator, if any, is the decimal mark; the others group the whole part.
  const bool mark_last = last_kind == Kind::dot || last_kind == Kind::comma;
  bool decimal = false;
  if (dots > 0 && commas > 0) {
    // The last of the two marks, once, and the other groups.
    if (!mark_last || (last_kind == Kind::dot ? dots : commas) != 1 ||
        kinds_before == Kind::mixed) {
      refuse(not_an_amount_message);
    }
    decimal = true;
  } else if (dots + commas == 1 && mark_last) {
    // A lone mark, after groups of another kind or alone.
    if (kinds_before == Kind::mixed) refuse(not_an_amount_message);
    if (separators == 1 && last_digits == 3 && first_digits <= 3 && !leading_zero) {
      refuse(ambiguous_amount_message);
    }
    decimal = true;
  } else if (kinds_before == Kind::mixed ||
             (kinds_before != Kind::none && kinds_before != last_kind)) {
    // A mark among separators of another kind, or separators of two kinds.
    refuse(not_an_amount_message);
  }
  // The whole part's groups: the first of one to three digits, each other of three.
  const int whole_separators = decimal ? separators - 1 : separators;
  if (whole_separators > 0) {
    bool threes = first_digits <= 3 && inner_threes;
    if (decimal) {
      threes = threes && previous_digits == 3;
    } else {
      threes = threes && last_digits == 3 && (separators < 2 || previous_digits == 3);
    }
    if (!threes) refuse(not_an_amount_message);
  }
  if (decimal && last_digits > 2) refuse(amount_decimals_message);
  Amount amount;
  amount.whole = decimal ? before_last : all_digits;
  if (amount.whole > 9999999999999) refuse(amount_above_message);
  if (decimal) amount.cents = static_cast<int>(last_digits == 1 ? last_group * 10 : last_group);
  return amount;
}

}  // namespace numwords

#endif
