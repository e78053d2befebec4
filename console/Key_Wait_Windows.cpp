#include <conio.h>
#include <windows.h>

#include "console/Key_Wait.h"
#include "console/Terminal.h"

namespace numwords {

void Wait_For_Key(std::ostream& shown) noexcept {
  shown.flush();
  // _getch reads the console whatever standard input is: wait only when the input is the console,
  // and when the output is too, so that the report is on the screen.
  if (!Standard_Input_Is_Terminal() || !Standard_Output_Is_Terminal()) return;
  // Keys typed or text pasted before the wait are not the key: the wait takes a fresh one.
  FlushConsoleInputBuffer(GetStdHandle(STD_INPUT_HANDLE));
  static_cast<void>(_getch());
}

}  // namespace numwords
