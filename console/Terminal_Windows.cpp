#include <windows.h>

#include "console/Terminal.h"

namespace numwords {
namespace {

// A console handle is one whose console mode can be read.
bool Is_Console(DWORD standard_handle) noexcept {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(standard_handle), &mode) != 0;
}

}  // namespace

bool Standard_Input_Is_Terminal() noexcept { return Is_Console(STD_INPUT_HANDLE); }

bool Standard_Output_Is_Terminal() noexcept { return Is_Console(STD_OUTPUT_HANDLE); }

}  // namespace numwords
