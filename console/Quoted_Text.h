#ifndef NUMWORDS_CONSOLE_QUOTED_TEXT_H
#define NUMWORDS_CONSOLE_QUOTED_TEXT_H

#include <cstddef>
#include <string>

#include "console/Character_Decoder.h"

namespace numwords {

// `text`, which the user gave, as it is safe to show at a terminal, read character by character
// by `decoder`: each byte of a control character (C0, DEL, C1) and each byte that begins no
// character as "\xHH", a backslash as "\\", a format character (Unicode's category Cf), a line
// or paragraph separator and a space other than U+0020 as "\u{XXXX}" (its code point in capital
// hexadecimal digits, as few as it takes: "\u{A0}"), every other character as it is. When `text`
// holds more than `shown_bytes` bytes, only the characters that lie whole within its first
// `shown_bytes` are shown, and then "...": the bytes of `text` count, not those of the escapes.
std::string Quoted_Text(const std::string& text, std::size_t shown_bytes,
                        Character_Decoder& decoder);

}  // namespace numwords

#endif
