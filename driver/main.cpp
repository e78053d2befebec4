#include <iostream>

#include "console/Key_Wait.h"
#include "driver/Command_Line.h"
#include "driver/Dialogue.h"

int main(int argc, char* argv[]) {
  using numwords::Command_Line;
  const Command_Line command = Command_Line::Parse(argc, argv);
  int status = 0;
  switch (command.request) {
    case Command_Line::Request::refused:
      std::cerr << "numwords: unknown argument '" << command.refused_argument
                << "'; see 'numwords --help'.\n";
      return 2;
    case Command_Line::Request::help:
      std::cout << numwords::Usage_Text();
      break;
    case Command_Line::Request::version:
      std::cout << numwords::Version_Text();
      break;
    case Command_Line::Request::dialogue:
      status = numwords::Run_Dialogue(std::cin, std::cout, numwords::Wait_For_Key);
      break;
  }
  // A write that failed, whole or in part, leaves the stream failed: the run has failed too.
  if (!std::cout.flush()) {
    std::cerr << "numwords: could not write to standard output.\n";
    return 1;
  }
  return status;
}
