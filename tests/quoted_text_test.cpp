// The rule by which what the user typed is shown, with the platform's own decoder of UTF-8.
#include "console/Quoted_Text.h"

#include <gtest/gtest.h>

#include <string>

#ifdef _WIN32
#include "console/Code_Page_Decoder.h"
#else
#include "console/Character_Set_Decoder.h"
#endif
#include "tests/Test_Inputs.h"

namespace numwords {
namespace {

// Each byte of a control or of no character as \xHH, a backslash doubled, letters of every script
// as they are; a text longer than the 80 bytes shown cut after the last whole character in them.
TEST(Quoted_Text, ControlsAndBytesOfNoCharacterEscapedLettersKept) {
  const std::string x79(79, 'x');
  const struct {
    const char* name;
    std::string text;
    std::string shown;
  } rows[] = {
      {"ESC", "\x1b[2J25x", "\\x1b[2J25x"},
      {"BEL", "\x1b]0;PWNED\x07", "\\x1b]0;PWNED\\x07"},
      {"NUL", "2" + std::string(1, '\0') + "5", "2\\x005"},
      {"CR inside a line", "2\r5", "2\\x0d5"},
      {"the last C0 control, space and the last ASCII letter", "\x1f ~", "\\x1f ~"},
      {"DEL", "25\x7f", "25\\x7f"},
      {"a byte that begins no character", "25\xff", "25\\xff"},
      {"C1: the 8-bit CSI", "\xc2\x9b[2J", "\\xc2\\x9b[2J"},
      {"the first and last C1 control, and the character after them", "\xc2\x80\xc2\x9f\xc2\xa0",
       "\\xc2\\x80\\xc2\\x9f\xc2\xa0"},
      {"a lone continuation byte", "a\x80z", "a\\x80z"},
      {"an overlong form", "\xc0\xaf", "\\xc0\\xaf"},
      {"a sequence cut short at the end", "25\xe6\x97", "25\\xe6\\x97"},
      {"a backslash", "1\\x41", "1\\\\x41"},
      {"ASCII", "1,000 +25", "1,000 +25"},
      {"Cyrillic", "двадцать", "двадцать"},
      {"CJK and four bytes", "日本𝄞", "日本𝄞"},
      {"the cut after whole characters", "a" + test::Repeated("ж", 50),
       "a" + test::Repeated("ж", 39) + "..."},
      {"a cut inside a 3-byte character", x79 + "日本", x79 + "..."},
      {"a cut inside a 4-byte character", std::string(78, 'x') + "𝄞yyyy",
       std::string(78, 'x') + "..."},
      {"a character that ends at the cut", std::string(77, 'x') + "日本",
       std::string(77, 'x') + "日..."},
      {"a byte of no character before the cut", x79 + "\xffzzzz", x79 + "\\xff..."},
      {"exactly 80 bytes, not cut", test::Repeated("ж", 40), test::Repeated("ж", 40)},
      {"nothing", "", ""},
  };
#ifdef _WIN32
  Code_Page_Decoder utf8(CP_UTF8);
#else
  Character_Set_Decoder utf8("UTF-8");
#endif
  for (const auto& row : rows) {
    EXPECT_EQ(Quoted_Text(row.text, 80, utf8), row.shown) << row.name;
  }
}

}  // namespace
}  // namespace numwords
