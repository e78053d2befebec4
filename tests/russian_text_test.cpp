#include "russian/Russian_Text.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "console/Console_Text.h"

namespace numwords {
namespace {

// The arithmetic must give what the full conversion gives, letter by letter.
TEST(Windows_1251_From_Russian_Utf8, AgreesWithTheFullConversion) {
  std::string ascii;
  for (char c = ' '; c <= '~'; ++c) ascii += c;
  const char* const texts[] = {
      "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ",
      "абвгдежзийклмнопрстуфхцчшщъыьэюя",
      "Ёё",
      "Введите число: ",
      "девятнадцать тысяч в восьмеричной системе.",
      "",
  };
  for (const char* text : texts) {
    EXPECT_EQ(Windows_1251_From_Russian_Utf8(text), Windows_1251_From_Utf8(text)) << text;
  }
  EXPECT_EQ(Windows_1251_From_Russian_Utf8(ascii), ascii);
}

TEST(Windows_1251_From_Russian_Utf8, RefusesAnythingElse) {
  const char* const texts[] = {
      "її",        // Ukrainian: in the code page, but not a Russian letter
      "число 日",  // outside the code page
      "\xD0",      // a sequence cut short
      "\x90 ",     // a continuation byte without its lead
      "\xC1\x81",  // an overlong form of an ASCII letter
      "\xD0\x41",  // a lead byte followed by ASCII
  };
  for (const char* text : texts) {
    EXPECT_THROW(Windows_1251_From_Russian_Utf8(text), std::logic_error) << text;
  }
}

}  // namespace
}  // namespace numwords
