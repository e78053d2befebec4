#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "console/Key_Wait.h"
#include "console/Output_Buffer.h"
#include "console/Terminal.h"
#include "driver/Command_Line.h"
#include "driver/Dialogue.h"
#include "driver/Number_Arguments.h"

#ifdef _WIN32
#include "console/Console_Text.h"
#endif

namespace {

const int standard_output = 1;
const int standard_error = 2;

int Run(int argc, const char* const argv[]) {
  using numwords::Command_Line;
  const Command_Line command = Command_Line::Parse(argc, argv);
  const bool dialogue = command.request == Command_Line::Request::dialogue;
  // The dialogue's lines go out one by one, as they are written; reports of arguments go out in
  // blocks, and at a terminal one by one.
  numwords::Output_Buffer output(standard_output, dialogue);
  numwords::Output_Buffer error_output(standard_error, true);
  std::ostream out(&output);
  std::ostream errors(&error_output);
  std::cin.tie(&out);

  int status = 0;
  switch (command.request) {
    case Command_Line::Request::refused:
      errors << "numwords: unknown option '" << command.refused_option
             << "'; see 'numwords --help'.\n";
      return 2;
    case Command_Line::Request::help:
      out << numwords::Usage_Text();
      break;
    case Command_Line::Request::version:
      out << numwords::Version_Text();
      break;
    case Command_Line::Request::numbers:
      status = numwords::Report_Numbers(command.numbers, out, errors,
                                        numwords::Standard_Output_Is_Terminal());
      break;
    case Command_Line::Request::dialogue:
      // Typed at a terminal while the output goes elsewhere: the prompt shows there too.
      status = numwords::Run_Dialogue(
          std::cin, out, errors, numwords::Wait_For_Key,
          numwords::Standard_Input_Is_Terminal() && !numwords::Standard_Output_Is_Terminal());
      break;
  }
  // A write that failed, whole or in part, leaves the stream failed: the run has failed too.
  if (!out.flush()) {
    errors << "numwords: could not write to standard output";
    if (output.Error() != 0) errors << ": " << std::strerror(output.Error());
    errors << ".\n";
    return 1;
  }
  return status;
}

}  // namespace

// The standard input is read through its own buffer, not stdio's: a read that fails then fails
// the stream.
#ifdef _WIN32
// The arguments as they were typed, in UTF-16, kept in UTF-8.
int wmain(int argc, wchar_t* argv[]) {
  std::ios::sync_with_stdio(false);
  std::vector<std::string> arguments;
  for (int i = 0; i < argc; ++i) arguments.push_back(numwords::Utf8_From_Wide(argv[i]));
  std::vector<const char*> pointers;
  for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
  return Run(argc, pointers.data());
}
#else
int main(int argc, char* argv[]) {
  std::ios::sync_with_stdio(false);
  return Run(argc, argv);
}
#endif
