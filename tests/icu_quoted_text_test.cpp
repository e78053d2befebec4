// The characters that a quote of what the user typed shows as their code points, against ICU's
// own classes of every code point: Unicode's format characters (Cf), the line and paragraph
// separators (Zl, Zp) and the spaces (Zs) but U+0020, no more and no fewer.
#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <string>

#ifdef _WIN32
#include "console/Code_Page_Decoder.h"
#else
#include "console/Character_Set_Decoder.h"
#endif
#include "console/Quoted_Text.h"

namespace numwords {
namespace {

bool Shown_As_Code_Point(UChar32 code_point) {
  const auto type = static_cast<UCharCategory>(u_charType(code_point));
  return type == U_FORMAT_CHAR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR ||
         (type == U_SPACE_SEPARATOR && code_point != 0x20);
}

// "\u{XXXX}", capital hexadecimal digits without leading zeros.
std::string Escape_Of(UChar32 code_point) {
  const char* const digits = "0123456789ABCDEF";
  std::string hex;
  auto rest = static_cast<unsigned long>(code_point);
  do {
    hex.insert(hex.begin(), digits[rest % 16]);
    rest /= 16;
  } while (rest != 0);
  return "\\u{" + hex + "}";
}

TEST(Icu_Quoted_Text, CodePointsShownAreIcusFormatCharactersSeparatorsAndSpaces) {
#ifdef _WIN32
  Code_Page_Decoder utf8(CP_UTF8);
#else
  Character_Set_Decoder utf8("UTF-8");
#endif
  int differences = 0;
  // From the first character above the controls, whose bytes a quote shows as "\xHH".
  for (UChar32 code_point = 0xA0; code_point <= 0x10FFFF; ++code_point) {
    if (code_point >= 0xD800 && code_point <= 0xDFFF) continue;  // surrogates, no characters
    std::string text;
    icu::UnicodeString(code_point).toUTF8String(text);
    const std::string shown = Quoted_Text(text, 80, utf8);
    const bool expected = Shown_As_Code_Point(code_point);
    if (shown == (expected ? Escape_Of(code_point) : text)) continue;
    if (++differences <= 10) {
      ADD_FAILURE() << "U+" << std::hex << std::uppercase << code_point << " ("
                    << (expected ? "a format character, a separator or a space" : "any other")
                    << ") shown as " << shown;
    }
  }
  EXPECT_EQ(differences, 0);
}

}  // namespace
}  // namespace numwords
