// The console text write on Windows: CharToOemA into the console's OEM code page.
#include <gtest/gtest.h>
#include <windows.h>

#include <sstream>

#include "console/Console_Text.h"

namespace numwords {
namespace {

// The tests run with a Russian locale: Windows-1251 as the ANSI code page, 866 as the OEM one.
TEST(Console_Write_Windows, RunsWithRussianCodePages) {
  EXPECT_EQ(GetACP(), 1251u);
  EXPECT_EQ(GetOEMCP(), 866u);
}

TEST(Console_Write_Windows, WritesCodePage866) {
  std::ostringstream out;
  Console_Write(out, "\xC2\xE2\xE5\xE4\xE8\xF2\xE5 25: \xB8\xFF");  // "Введите 25: ёя"
  EXPECT_EQ(out.str(), "\x82\xA2\xA5\xA4\xA8\xE2\xA5 25: \xF1\xEF");
  EXPECT_TRUE(out.good());
}

}  // namespace
}  // namespace numwords
