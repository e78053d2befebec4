#include <algorithm>
#include <cstring>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/Console_Text.h"
#include "console/Input_Buffer.h"
#include "console/Key_Wait.h"
#include "console/Output_Buffer.h"
#include "console/Terminal.h"
#include "driver/Command_Line.h"
#include "driver/Dialogue.h"
#include "driver/Operand_Reports.h"

namespace {

const int standard_input = 0;
const int standard_output = 1;
const int standard_error = 2;

// A message of the program's own, in UTF-8: as it is where it is ASCII, else as Russian text goes
// out, or as it is where the system cannot convert it.
void Write_Message(std::ostream& out, const std::string& utf8) {
  const bool ascii = std::all_of(utf8.begin(), utf8.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) {
    out << utf8;
    return;
  }
  std::string windows_1251;
  try {
    windows_1251 = numwords::Windows_1251_From_Utf8(utf8);
  } catch (const std::logic_error&) {
    out << utf8;
    return;
  }
  numwords::Console_Write(out, windows_1251);
}

int Run(int argc, const char* const argv[]) {
  using numwords::Command_Line;
  // Reports go out in blocks. A line that must go out at once, such as the prompt or a refusal,
  // is flushed where it is written; what is left goes out when the buffers are destroyed.
  numwords::Output_Buffer output(standard_output);
  numwords::Output_Buffer error_output(standard_error);
  std::ostream out(&output);
  std::ostream errors(&error_output);
  // A locale that is missing is told first, whatever the run writes after it.
  numwords::Warn_Of_Missing_Locale(errors);
  const Command_Line command = Command_Line::Parse(argc, argv);

  int status = 0;
  switch (command.request) {
    case Command_Line::Request::refused:
      // What the user typed is shown as typed, as a refused number is.
      // What the program says may name Russian values: it goes out as Russian text does.
      errors << "numwords: ";
      Write_Message(errors, command.refusal_before);
      numwords::Console_Write_Argument(errors, command.refused);
      Write_Message(errors, command.refusal_after);
      errors << '\n';
      return 2;
    case Command_Line::Request::help:
      out << numwords::Usage_Text();
      break;
    case Command_Line::Request::version:
      out << numwords::Version_Text();
      break;
    case Command_Line::Request::currency_list:
      Write_Message(out, numwords::Currency_List_Text(command.options.amount_form.full_names));
      break;
    case Command_Line::Request::numbers: {
      if (command.options.fields.field != 0) numwords::Keep_Standard_Line_Ends();
      numwords::Input_Buffer input(standard_input);
      status = numwords::Report_Operands(command.operands, input, out, errors, command.options,
                                         numwords::Standard_Output_Is_Terminal());
      break;
    }
    case Command_Line::Request::dialogue: {
      numwords::Input_Buffer input(standard_input);
      // Typed at a terminal while the output goes elsewhere: the prompt shows there too.
      status = numwords::Run_Dialogue(
          input, out, errors, numwords::Wait_For_Key,
          numwords::Standard_Input_Is_Terminal() && !numwords::Standard_Output_Is_Terminal(),
          command.options);
      break;
    }
  }
  // A write that failed, whole or in part, leaves the stream failed: the run has failed too. The
  // failure is told here alone, where its reason is known, whoever found it.
  if (!out.flush()) {
    errors << "numwords: could not write to standard output";
    if (output.Error() != 0) errors << ": " << std::strerror(output.Error());
    errors << ".\n";
    return 1;
  }
  return status;
}

}  // namespace

#ifdef _WIN32
// The arguments as they were typed, in UTF-16, kept in UTF-8.
int wmain(int argc, wchar_t* argv[]) {
  std::vector<std::string> arguments;
  for (int i = 0; i < argc; ++i) arguments.push_back(numwords::Utf8_From_Wide(argv[i]));
  std::vector<const char*> pointers;
  for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
  return Run(argc, pointers.data());
}
#else
int main(int argc, char* argv[]) { return Run(argc, argv); }
#endif
