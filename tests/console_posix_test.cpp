// The console text write on Linux: UTF-8 through iconv.
#include <gtest/gtest.h>

#include <sstream>

#include "console/Console_Text.h"
#include "english/Translator_eng.h"
#include "tests/Test_Inputs.h"

namespace numwords {
namespace {

TEST(Console_Write_Posix, WritesUtf8) {
  std::ostringstream out;
  Console_Write(out, "\xC2\xE2\xE5\xE4\xE8\xF2\xE5 25: ");
  EXPECT_EQ(out.str(), "\xD0\x92\xD0\xB2\xD0\xB5\xD0\xB4\xD0\xB8\xD1\x82\xD0\xB5 25: ");
}

TEST(Console_Write_Posix, ByteWithoutACharacterSetsFailbit) {
  // 0x98 is the one byte that Windows-1251 leaves unassigned.
  std::ostringstream out;
  Console_Write(out,
                "ab\x98"
                "cd");
  EXPECT_TRUE(out.fail());
  EXPECT_EQ(out.str(), "ab");
}

TEST(Console_Write_Posix, ConverterRecoversAfterAFailure) {
  std::ostringstream bad;
  Console_Write(bad, "\x98");
  std::ostringstream good;
  Console_Write(good, "\xE4\xE0");
  EXPECT_EQ(good.str(), "да");
  EXPECT_TRUE(good.good());
}

TEST(Console_Write_Posix, PrintWordsReportsAWordItCannotConvert) {
  Translator_eng translator;
  std::ostringstream out;
  EXPECT_FALSE(translator.Print_Words(out, test::Words({"\x98 "})));
}

}  // namespace
}  // namespace numwords
