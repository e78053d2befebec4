#include <iostream>

#include "console/Key_Wait.h"
#include "driver/Dialogue.h"

int main() {
  const int status = numwords::Run_Dialogue(std::cin, std::cout, numwords::Wait_For_Key);
  // Every line has been flushed; a standard output that took none of it is a failed run.
  if (!std::cout.flush()) {
    std::cerr << "numwords: could not write to standard output." << std::endl;
    return 1;
  }
  return status;
}
