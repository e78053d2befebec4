#ifndef NUMWORDS_DRIVER_DIGIT_GROUPS_H
#define NUMWORDS_DRIVER_DIGIT_GROUPS_H

#include <cstdint>

namespace numwords {

// What the rules of a number's, an amount's and a date's line share.

// A blank that may stand on the line around what it holds; a line feed ends the line.
inline bool Blank_On_Line(int c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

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

}  // namespace numwords

#endif
