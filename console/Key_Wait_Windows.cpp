#include <conio.h>
#include <windows.h>

#include "console/Key_Wait.h"

namespace numwords {

void Wait_For_Key(std::ostream& shown) noexcept {
  shown.flush();
  // _getch reads the console whatever standard input is: wait only when the input is the console,
  // and when the output is too, so that the report is on the screen.
  DWORD mode = 0;
  if (!GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) ||
      !GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode)) {
    return;
  }
  static_cast<void>(_getch());
}

}  // namespace numwords
