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
      {"the first and last C1 control, and the letter after the no-break space after them",
       "\xc2\x80\xc2\x9f\xc2\xa1", "\\xc2\\x80\\xc2\\x9f\xc2\xa1"},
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

// The characters that show nothing, or move what follows, as their code points: the format
// characters (a soft hyphen, the marks and isolates that turn the direction of the text, the
// invisible ones), the line and paragraph separators, and every space but U+0020. Their
// neighbours, and letters, stay as they are; the cut counts the bytes typed, not the escapes.
TEST(Quoted_Text, InvisibleCharactersAndSpacesAsCodePoints) {
  const struct {
    const char* name;
    std::string text;
    std::string shown;
  } rows[] = {
      {"a no-break space in a number", "12\u00a05", "12\\u{A0}5"},
      {"the soft hyphen, and the letters around it", "\u00ac\u00ad\u00ae", "\u00ac\\u{AD}\u00ae"},
      {"the right-to-left override", "25\u202etxt.exe", "25\\u{202E}txt.exe"},
      {"the first and last embedding and override marks", "\u202a\u202b\u202c\u202d\u202e",
       "\\u{202A}\\u{202B}\\u{202C}\\u{202D}\\u{202E}"},
      {"the isolates", "\u2066\u2067\u2068\u2069", "\\u{2066}\\u{2067}\\u{2068}\\u{2069}"},
      {"the Arabic letter mark", "\u061c", "\\u{61C}"},
      {"the zero-width space and joiners, the marks of direction", "\u200b\u200c\u200d\u200e\u200f",
       "\\u{200B}\\u{200C}\\u{200D}\\u{200E}\\u{200F}"},
      {"the word joiner and the invisible operators", "\u2060\u2061\u2062\u2063\u2064",
       "\\u{2060}\\u{2061}\\u{2062}\\u{2063}\\u{2064}"},
      {"a byte-order mark inside", "2\ufeff5", "2\\u{FEFF}5"},
      {"a tag beyond the Basic Multilingual Plane", "25\U000e0001\U000e0041",
       "25\\u{E0001}\\u{E0041}"},
      {"the line and paragraph separators", "1\u20282\u2029", "1\\u{2028}2\\u{2029}"},
      {"the spaces of typography, first and last", "\u2000\u200a", "\\u{2000}\\u{200A}"},
      {"the narrow no-break space, the mathematical and the ideographic space",
       "1\u202f2\u205f3\u30004", "1\\u{202F}2\\u{205F}3\\u{3000}4"},
      {"the Ogham space mark", "\u1680", "\\u{1680}"},
      {"the other format characters, one of each run", "\u0600\u06dd\u070f\u180e\u206f\ufffb",
       "\\u{600}\\u{6DD}\\u{70F}\\u{180E}\\u{206F}\\u{FFFB}"},
      {"the other format characters beyond the Basic Multilingual Plane",
       "\U000110bd\U0001d17a\U000e007f", "\\u{110BD}\\u{1D17A}\\u{E007F}"},
      {"the neighbours of the runs, as they are",
       "\u00a1\u2010\u2027\u2030\u205e\u2070\u3001\ufefc\ufffc",
       "\u00a1\u2010\u2027\u2030\u205e\u2070\u3001\ufefc\ufffc"},
      {"a mix with a control and a backslash", "\u202e1\u00a02\x1b\\\u3000",
       "\\u{202E}1\\u{A0}2\\x1b\\\\\\u{3000}"},
      {"a space that ends at the cut", std::string(78, 'x') + "\u00a0zz",
       std::string(78, 'x') + "\\u{A0}..."},
      {"a space across the cut", std::string(79, 'x') + "\u00a0", std::string(79, 'x') + "..."},
      {"an override across the cut", std::string(78, 'x') + "\u202e", std::string(78, 'x') + "..."},
      {"40 no-break spaces, 80 bytes: not cut", test::Repeated("\u00a0", 40),
       test::Repeated("\\u{A0}", 40)},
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
