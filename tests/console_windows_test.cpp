// The Windows code-page conversions and the decoder, with explicit code pages: the same on every
// machine.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "console/Code_Page_Decoder.h"
#include "console/Quoted_Text.h"
#include "console/Windows_Code_Pages.h"

namespace numwords {
namespace {

// "Введите 25: ёЯ" in UTF-16.
const std::wstring prompt_text = L"\x0412\x0432\x0435\x0434\x0438\x0442\x0435 25: \x0451\x042F";

TEST(Windows_Code_Pages, RussianTextKeepsACodePageThatHasItsLetters) {
  const struct {
    UINT console;
    UINT chosen;
  } cases[] = {
      {866, 866},      // OEM Russian
      {1251, 1251},    // ANSI Cyrillic
      {855, 855},      // OEM Cyrillic
      {20866, 20866},  // KOI8-R
      {CP_UTF8, CP_UTF8},
      {437, CP_UTF8},  // OEM United States: no Cyrillic letter
      {850, CP_UTF8},
      {1252, CP_UTF8},
      // Pages for which Windows refuses the conversion's flags, whatever letters they have.
      {50220, CP_UTF8},
      {52936, CP_UTF8},
      {54936, CP_UTF8},
      {57002, CP_UTF8},
      {65000, CP_UTF8},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Code_Page_For_Russian(c.console), c.chosen) << c.console;
  }
}

TEST(Windows_Code_Pages, ConvertsExactlyOrRefuses) {
  std::string bytes;
  ASSERT_TRUE(Code_Page_From_Wide(866, prompt_text, bytes));
  EXPECT_EQ(bytes, "\x82\xA2\xA5\xA4\xA8\xE2\xA5 25: \xF1\x9F");
  ASSERT_TRUE(Code_Page_From_Wide(CP_UTF8, prompt_text, bytes));
  EXPECT_EQ(bytes, "Введите 25: ёЯ");
  // No best-fit guess and no '?' in place of a letter.
  EXPECT_FALSE(Code_Page_From_Wide(437, prompt_text, bytes));
  EXPECT_FALSE(Code_Page_From_Wide(1252, L"\x0451", bytes));
}

// A text that is only shown, such as an argument, keeps what the page has and shows '?' for the
// rest.
TEST(Windows_Code_Pages, ShownTextTakesTheDefaultCharacterForWhatThePageLacks) {
  std::string bytes;
  ASSERT_TRUE(Code_Page_From_Wide(866, L"\x0434\x0430 \x65E5", bytes, true));
  EXPECT_EQ(bytes, "\xA4\xA0 ?");
  ASSERT_TRUE(Code_Page_From_Wide(CP_UTF8, L"\x0434\x0430 \x65E5", bytes, true));
  EXPECT_EQ(bytes, "да 日");
}

TEST(Windows_Code_Pages, Windows1251ToUtf16) {
  std::wstring wide;
  ASSERT_TRUE(Wide_From_Code_Page(1251, "\xC2\xE2\xE5\xE4\xE8\xF2\xE5 25: \xB8\xDF", wide));
  EXPECT_EQ(wide, prompt_text);
  ASSERT_TRUE(Wide_From_Code_Page(1251, "", wide));
  EXPECT_EQ(wide, L"");
}

// A text is judged in its own code page, character by character: a byte is a letter in one page
// and a control in another, and the second byte of a two-byte character is no character apart.
TEST(Code_Page_Decoder, ReadsTheCodePageCharacterByCharacter) {
  const struct {
    UINT code_page;
    std::string text;
    std::string shown;
  } rows[] = {
      {866, "\x9b\x1b", "\x9b\\x1b"},                 // Ы and ESC
      {1251, "\x9b\x98", "\x9b\\x98"},                // ›, and 0x98 read as U+0098
      {932, "\x84\x5c\x84\x74", "\x84\x5c\x84\x74"},  // Ыд: the 0x5C is no backslash
      {932, "\x84\x74\x84", "\x84\x74\\x84"},         // д, and a lead byte alone
      // U+10000 and U+1005C, a surrogate pair each, whose low 16 bits alone are NUL and a
      // backslash: letters, in the UTF-8 that an argument is judged in.
      {CP_UTF8, "\xF0\x90\x80\x80\xF0\x90\x81\x9C", "\xF0\x90\x80\x80\xF0\x90\x81\x9C"},
      // The no-break space (between two а) and the soft hyphen, and a tag beyond the Basic
      // Multilingual Plane, as their code points in every page.
      {866, "\xa0\xff\xa0", "\xa0\\u{A0}\xa0"},
      {1251, "\xa0\xad", "\\u{A0}\\u{AD}"},
      {CP_UTF8, "\xF3\xA0\x80\x81", "\\u{E0001}"},
  };
  for (const auto& row : rows) {
    Code_Page_Decoder decoder(row.code_page);
    EXPECT_EQ(Quoted_Text(row.text, 80, decoder), row.shown) << row.code_page;
  }
}

// A character beyond the Basic Multilingual Plane, which MultiByteToWideChar gives as a
// surrogate pair, is one character of its own code point, from the first, U+10000, to the last.
TEST(Code_Page_Decoder, ReadsASurrogatePairAsItsCodePoint) {
  const struct {
    std::string text;
    char32_t code_point;
  } rows[] = {
      {"\xF0\x90\x80\x80", 0x10000},
      {"\xF0\x90\x81\x9C", 0x1005C},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF},
  };
  Code_Page_Decoder decoder(CP_UTF8);
  for (const auto& row : rows) {
    const Character_Decoder::Character character = decoder.Decode(row.text.data(), row.text.size());
    const auto named = static_cast<unsigned long>(row.code_point);
    EXPECT_EQ(character.size, 4u) << std::hex << named;
    EXPECT_EQ(character.code_point, row.code_point) << std::hex << named;
  }
}

}  // namespace
}  // namespace numwords
