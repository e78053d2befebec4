#include <conio.h>

#include <iostream>

#include "console/Key_Wait.h"

namespace numwords {

void Wait_For_Key() noexcept {
  std::cout.flush();
  // Waits for one key at the console without echo; returns at once when there is no console.
  static_cast<void>(_getch());
}

}  // namespace numwords
