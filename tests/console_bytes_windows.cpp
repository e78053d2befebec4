#include <windows.h>

#include <string>

#include "tests/Console_Bytes.h"
#include "tests/Cyrillic_Charts.h"

namespace numwords {
namespace test {

// Chosen by the console's output code page (the OEM one without a console): its chart's bytes
// for a page with every Cyrillic letter; UTF-8 for any other page, such as 437, 950 or 1252. A
// page with those letters that has no chart here makes the tests that compare with these bytes
// fail, as the program writes that page.
std::string Console_Bytes(const std::string& utf8) {
  const UINT console = GetConsoleOutputCP();
  const UINT code_page = console != 0 ? console : GetOEMCP();
  std::string bytes;
  return Chart_Bytes(code_page, utf8, bytes) ? bytes : utf8;
}

}  // namespace test
}  // namespace numwords
