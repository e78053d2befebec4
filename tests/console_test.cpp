#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/Console_Text.h"
#include "tests/Console_Bytes.h"

namespace numwords {
namespace {

using test::Console_Bytes;

TEST(Console_Write, ConvertsWindows1251AndKeepsAscii) {
  // "Введите 25: " in Windows-1251.
  std::ostringstream out;
  Console_Write(out, "\xC2\xE2\xE5\xE4\xE8\xF2\xE5 25: ");
  EXPECT_EQ(out.str(), Console_Bytes("Введите 25: "));
  EXPECT_TRUE(out.good());
}

TEST(Console_Write, LongTextComesOutWhole) {
  // Every letter of a long text reaches the stream, in order.
  std::string text;
  std::string expected;
  for (int i = 0; i < 1000; ++i) {
    text +=
        "\xFF"
        "a";  // "я" and an ASCII letter
    expected += "яa";
  }
  std::ostringstream out;
  Console_Write(out, text);
  EXPECT_EQ(out.str(), Console_Bytes(expected));
}

// Texts written as one are their concatenation.
TEST(Console_Write, TextsOneAfterAnotherAsOne) {
  const struct {
    std::vector<std::string> texts;
    std::string shown;
  } cases[] = {
      {{"\xE4\xE2\xE0 ", "two ", "\xE2 ", "\n"}, Console_Bytes("два two в \n")},
      {{}, ""},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    Console_Write(out, c.texts);
    EXPECT_EQ(out.str(), c.shown) << c.shown;
    EXPECT_TRUE(out.good()) << c.shown;
  }
}

TEST(Windows_1251_From_Utf8, OneBytePerLetter) {
  EXPECT_EQ(Windows_1251_From_Utf8("один "), "\xEE\xE4\xE8\xED ");
  EXPECT_EQ(Windows_1251_From_Utf8("Ёё"), "\xA8\xB8");
  EXPECT_EQ(Windows_1251_From_Utf8(""), "");
}

TEST(Windows_1251_From_Utf8, TextWithoutAWindows1251FormThrowsALogicError) {
  // A character outside the code page; a byte that begins no UTF-8 character; a cut character.
  for (const char* text : {"число 日", "\xFF", "\xD0"}) {
    EXPECT_THROW(Windows_1251_From_Utf8(text), std::logic_error) << text;
  }
}

}  // namespace
}  // namespace numwords
