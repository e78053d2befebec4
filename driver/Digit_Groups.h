#ifndef NUMWORDS_DRIVER_DIGIT_GROUPS_H
#define NUMWORDS_DRIVER_DIGIT_GROUPS_H

#include <cstdint>

#include "driver/Report_Options.h"

namespace numwords {

// What the rules of a number's, an amount's and a date's line share: the blanks around what a
// line holds, and digits grouped by threes.

// A blank that may stand on the line around what it holds; a line feed ends the line.
inline bool Blank_On_Line(int c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// White space before what a line holds: blanks and empty lines.
inline bool Space_Before(int c) { return c == '\n' || Blank_On_Line(c); }

inline bool Is_Digit(int c) { return c >= '0' && c <= '9'; }

// The separators that may group digits by threes: a space, U+00A0 and U+202F (in UTF-8, or
// U+00A0 as one byte of a single-byte character set), an apostrophe, a dot, a comma. `broken` is
// a UTF-8 sequence that begins as one of those and is not; `mixed` stands for separators of more
// than one kind.
enum class Group_Separator : std::uint8_t {
  none,
  space,
  no_break_space,
  narrow_no_break_space,
  apostrophe,
  dot,
  comma,
  broken,
  mixed
};

// The separator that `c`, the byte after a digit, begins, read from `next()`: `c` is then the
// byte after it. A space that no digit follows is none, the blanks after the digits, with `c`
// the byte after it; any other byte that begins no separator is none, `c` as it was.
// `no_break_space` is the byte of U+00A0 in a single-byte character set, or -1.
template <class Next>
Group_Separator Read_Group_Separator(int& c, Next& next, int no_break_space) {
  Group_Separator kind = Group_Separator::none;
  if (c == ' ') {
    c = next();
    return Is_Digit(c) ? Group_Separator::space : Group_Separator::none;
  }
  if (c == '\'') {
    kind = Group_Separator::apostrophe;
  } else if (c == '.') {
    kind = Group_Separator::dot;
  } else if (c == ',') {
    kind = Group_Separator::comma;
  } else if (no_break_space >= 0 && c == no_break_space) {
    kind = Group_Separator::no_break_space;
  } else if (c == 0xC2) {
    kind = next() == 0xA0 ? Group_Separator::no_break_space : Group_Separator::broken;
  } else if (c == 0xE2) {
    kind = next() == 0x80 && next() == 0xAF ? Group_Separator::narrow_no_break_space
                                            : Group_Separator::broken;
  } else {
    return Group_Separator::none;
  }
  if (kind != Group_Separator::broken) c = next();
  return kind;
}

// The sign before a number's digits: none, +, or - (the hyphen-minus, or U+2212 in UTF-8).
enum class Sign : std::uint8_t { none, plus, minus };

// The sign that `c`, the first byte of what a line holds, begins, read from `next()`: `c` is then
// the byte after it. None for any other byte, `c` as it was: a UTF-8 sequence that begins as
// U+2212 and is not leaves its first byte, which no digit is, and so no rule takes.
template <class Next>
Sign Read_Sign(int& c, Next& next) {
  Sign sign = Sign::none;
  if (c == '+') {
    sign = Sign::plus;
  } else if (c == '-') {
    sign = Sign::minus;
  } else if (c == 0xE2) {
    if (next() != 0x88 || next() != 0x92) return Sign::none;
    sign = Sign::minus;
  } else {
    return Sign::none;
  }
  c = next();
  return sign;
}

// What the separators of a run of digits are, by the decimal mark: `whole`, none, or those that
// group a whole number, all of one kind; `decimal`, the last is the decimal mark, the others of
// one other kind; `ambiguous`, a lone dot or comma that may group or be the decimal mark;
// `malformed`, separators that can be neither.
enum class Decimal_Reading : std::uint8_t { whole, decimal, ambiguous, malformed };

// A run of digits that may be grouped by threes, as Read takes it: a digit, then digits and
// separators, each separator followed by a digit. Its groups are the digits between separators;
// whether they are grouped as a number writes them, and which separators stand between them, is
// for the rule of each kind of line to judge by what the run holds.
struct Digit_Run {
  static constexpr std::int64_t cap = 100000000000000;  // above every number that is accepted

  std::int64_t value = 0;        // of every digit, capped at `cap`
  std::int64_t before_last = 0;  // of the digits before the last separator, capped
  std::int64_t last_group = 0;   // of the last group, capped
  int separators = 0;
  int first_digits = 0;       // of the first group
  int last_digits = 0;        // of the last group
  bool leading_zero = false;  // the first digit is 0
  bool middle_threes = true;  // every group between the first and the last has three digits
  bool well_formed = true;    // no separator was broken or ended the run
  bool space_after = false;   // a space ended the run, read with it
  Group_Separator last = Group_Separator::none;      // the last separator
  Group_Separator before = Group_Separator::none;    // the kind of all those before it, or mixed
  Group_Separator trailing = Group_Separator::none;  // the one that ended the run, not well formed

  // Reads the run that begins with the digit `c`, from `next()`, as Read_Group_Separator reads
  // its separators: `c` is then the byte after the run. A separator that is broken, or that no
  // digit follows, ends it, not well formed.
  template <class Next>
  void Read(int& c, Next& next, int no_break_space) {
    leading_zero = c == '0';
    while (true) {
      for (; Is_Digit(c); c = next()) {
        const int d = c - '0';
        value = value >= cap ? cap : value * 10 + d;
        last_group = last_group >= cap ? cap : last_group * 10 + d;
        ++last_digits;
      }
      if (separators == 0) first_digits = last_digits;
      const bool space = c == ' ';
      const Group_Separator kind = Read_Group_Separator(c, next, no_break_space);
      if (kind == Group_Separator::none) {
        space_after = space;
        return;
      }
      if (kind == Group_Separator::broken || !Is_Digit(c)) {
        trailing = kind;
        well_formed = false;
        return;
      }
      if (separators > 0) {
        if (last_digits != 3) middle_threes = false;
        before = before == Group_Separator::none || before == last ? last : Group_Separator::mixed;
      }
      last = kind;
      ++separators;
      before_last = value;
      last_digits = 0;
      last_group = 0;
    }
  }

  // Whether every separator is of one kind.
  bool One_Kind() const { return before == Group_Separator::none || before == last; }

  // Whether the groups are those of a number grouped by threes: one group alone, or a first one
  // of one to three digits that does not begin with 0 and groups of three after it. No grouped
  // number begins with 0: "0 123" is no way of writing 123.
  bool Grouped() const { return separators == 0 || (Grouped_Head() && last_digits == 3); }

  // Whether the groups before the last separator are, the digits after it being a decimal part.
  bool Grouped_Before_Last() const { return separators <= 1 || Grouped_Head(); }

  // Where the decimal mark is, for numbers and amounts alike. A named mark is the decimal one
  // wherever it stands last, and groups nothing. Either mark is the decimal one where it stands
  // last after separators of one other kind, or none: a lone one before exactly three digits,
  // after a whole part of one to three digits that does not begin with 0, could group thousands
  // too ("1,125"), and is ambiguous.
  Decimal_Reading Reading_By(Decimal_Mark mark) const {
    if (before == Group_Separator::mixed) return Decimal_Reading::malformed;
    if (mark != Decimal_Mark::either) {
      const Group_Separator named =
          mark == Decimal_Mark::comma ? Group_Separator::comma : Group_Separator::dot;
      if (before == named) return Decimal_Reading::malformed;
      if (last == named) return Decimal_Reading::decimal;
    } else if ((last == Group_Separator::dot || last == Group_Separator::comma) && before != last) {
      const bool ambiguous =
          separators == 1 && last_digits == 3 && first_digits <= 3 && !leading_zero;
      return ambiguous ? Decimal_Reading::ambiguous : Decimal_Reading::decimal;
    }
    return One_Kind() ? Decimal_Reading::whole : Decimal_Reading::malformed;
  }

 private:
  bool Grouped_Head() const { return first_digits <= 3 && !leading_zero && middle_threes; }
};

}  // namespace numwords

#endif
