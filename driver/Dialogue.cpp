#include "driver/Dialogue.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "console/Console_Text.h"
#include "driver/Number_Line.h"
#include "driver/Number_Report.h"
#include "driver/Output_Error.h"

namespace numwords {
namespace {

// The prompt, in UTF-8, by what the line is to hold: an amount, a date, a year, or else a number.
const char* Prompt_Of(Operand_Kind kind) {
  switch (kind) {
    case Operand_Kind::amount:
      return "Введите сумму: ";
    case Operand_Kind::date:
      return "Введите дату: ";
    case Operand_Kind::year:
      return "Введите год: ";
    case Operand_Kind::report_number:
    case Operand_Kind::words:
      break;
  }
  return "Введите число: ";
}

void Run(Input_Buffer& in, std::ostream& out, std::ostream& errors, bool prompt_on_errors,
         const std::function<void(std::ostream&)>& wait_for_key, const Report_Options& options) {
  const boost::shared_ptr<Number_Report> report = Make_Number_Report(options);

  const std::string prompt = Windows_1251_From_Utf8(Prompt_Of(options.kind));
  Console_Write(out, prompt);
  out << std::endl;
  Check_Written(out);
  if (prompt_on_errors) {
    Console_Write(errors, prompt);
    errors << std::endl;
  }

  report->Load(Read_Operand_Line(in, Reading_Of(options)));
  out << std::endl;
  Check_Written(out);
  report->Write(out);
  wait_for_key(out);
}

}  // namespace

int Run_Dialogue(Input_Buffer& in, std::ostream& out, std::ostream& errors,
                 const std::function<void(std::ostream&)>& wait_for_key, bool prompt_on_errors,
                 const Report_Options& options) {
  try {
    Run(in, out, errors, prompt_on_errors, wait_for_key, options);
    return 0;
  } catch (const Output_Error&) {
    // Nothing more is written to the stream that failed; its owner tells why.
    return 1;
  } catch (const Input_Error& error) {
    // No number came, so there is nothing to refuse: the failure is the input's.
    errors << "numwords: could not read standard input: " << error.what() << std::endl;
  } catch (const std::runtime_error& error) {
    out << error.what() << std::endl;
  } catch (const std::exception& error) {
    out << "Unknown error." << std::endl;
    errors << "numwords: " << error.what() << std::endl;
  } catch (...) {
    out << "Unknown error." << std::endl;
  }
  // A line that could not be written leaves nothing on the screen to wait for.
  if (out.fail()) return 1;
  wait_for_key(out);
  return 1;
}

}  // namespace numwords
