#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "console/Console_Text.h"

namespace numwords {
namespace {

TEST(Console_Write, TurnsWindows1251IntoUtf8AndKeepsAscii) {
  // "Введите 25: " in Windows-1251.
  const std::string text = "\xC2\xE2\xE5\xE4\xE8\xF2\xE5 25: ";
  std::ostringstream out;
  Console_Write(out, text);
  EXPECT_EQ(out.str(), "Введите 25: ");
  EXPECT_TRUE(out.good());
}

TEST(Console_Write, LongTextComesOutWhole) {
  // Longer than one conversion buffer: every piece must reach the stream, in order.
  std::string text;
  std::string expected;
  for (int i = 0; i < 1000; ++i) {
    text += "\xFF" "a";  // "я" and an ASCII letter
    expected += "яa";
  }
  std::ostringstream out;
  Console_Write(out, text);
  EXPECT_EQ(out.str(), expected);
}

TEST(Console_Write, ByteWithoutACharacterSetsFailbit) {
  // 0x98 is the one byte that Windows-1251 leaves unassigned.
  std::ostringstream out;
  Console_Write(out, "ab\x98" "cd");
  EXPECT_TRUE(out.fail());
  EXPECT_EQ(out.str(), "ab");
}

TEST(Console_Write, ConverterRecoversAfterAFailure) {
  std::ostringstream bad;
  Console_Write(bad, "\x98");
  std::ostringstream good;
  Console_Write(good, "\xE4\xE0");
  EXPECT_EQ(good.str(), "да");
  EXPECT_TRUE(good.good());
}

TEST(Windows_1251_From_Utf8, OneBytePerLetter) {
  EXPECT_EQ(Windows_1251_From_Utf8("один "), "\xEE\xE4\xE8\xED ");
  EXPECT_EQ(Windows_1251_From_Utf8("Ёё"), "\xA8\xB8");
  EXPECT_EQ(Windows_1251_From_Utf8(""), "");
}

TEST(Windows_1251_From_Utf8, CharacterOutsideTheCodePageThrows) {
  EXPECT_THROW(Windows_1251_From_Utf8("число 日"), std::logic_error);
}

}  // namespace
}  // namespace numwords
