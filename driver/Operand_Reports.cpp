#include "driver/Operand_Reports.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "console/Console_Text.h"
#include "driver/Field_Reports.h"
#include "driver/Number_Line.h"
#include "driver/Number_Report.h"
#include "driver/Output_Error.h"

namespace numwords {
namespace {

// The reports of one run's operands, one after another.
class Operand_Reports {
 public:
  Operand_Reports(Input_Buffer& numbers_in, std::ostream& report_out, std::ostream& error_out,
                  const Report_Options& options, bool flush_each)
      : input(numbers_in),
        out(report_out),
        errors(error_out),
        report(Make_Number_Report(options)),
        reading(Reading_Of(options)),
        flush_each_report(flush_each) {}

  // Each of these throws Output_Error when the output has failed, which ends the run.
  void Report_Argument(const char* number) {
    try {
      report->Load(Operand_Of_Argument(number, reading));
      Write();
    } catch (const std::runtime_error& refusal) {
      Before_Error_Line();
      errors << "numwords: '";
      Console_Write_Argument(errors, number);
      errors << "': " << refusal.what() << std::endl;
      // With the words alone, an argument keeps its line out too, so that a script can map
      // the arguments to the lines.
      report->Write_Blank(out);
    }
  }

  // Reads standard input from where it stands to its next end: after a terminal's Ctrl-D, the
  // lines typed next. After a failed read there is nothing more to read, and the failure has
  // been told once.
  void Report_Standard_Input() {
    if (input.Error() != 0) return;
    input.Read_On();
    input.Skip_Byte_Order_Mark();
    try {
      while (Read_Input_Line(input, line, reading)) {
        ++line_number;
        if (line.blank) {
          report->Write_Blank(out);
        } else {
          Report_Line();
        }
      }
    } catch (const Input_Error& error) {
      Before_Error_Line();
      errors << "numwords: could not read standard input: " << error.what() << std::endl;
    }
  }

  int Status() const { return status; }

 private:
  void Report_Line() {
    if (!line.refusal.empty()) return Refuse_Line(line.refusal.c_str());
    try {
      report->Load(line.value);
      Write();
    } catch (const std::runtime_error& refusal) {
      Refuse_Line(refusal.what());
    }
  }

  // The refusal of the line just read, with `message`, and the words that stand for it.
  void Refuse_Line(const char* message) {
    Before_Error_Line();
    errors << "numwords: line " << line_number << ": '";
    Console_Write_Input(errors, line.Held(), Input_Line::shown_bytes);
    errors << "': " << message << std::endl;
    // With the words alone, a line in keeps its line out, so that the output lines up with the
    // input.
    report->Write_Blank(out);
  }

  void Write() {
    report->Write(out);
    if (flush_each_report) {
      out.flush();
      Check_Written(out);
    }
  }

  // The reports before a line on `errors` go out first, so that the line keeps its place among
  // them where both streams lead to one file.
  void Before_Error_Line() {
    status = 1;
    out.flush();
    Check_Written(out);
  }

  Input_Buffer& input;
  std::ostream& out;
  std::ostream& errors;
  boost::shared_ptr<Number_Report> report;
  Reading reading;
  bool flush_each_report;
  Input_Line line;
  unsigned long long line_number = 0;
  int status = 0;
};

}  // namespace

int Report_Operands(const std::vector<Operand>& operands, Input_Buffer& input, std::ostream& out,
                    std::ostream& errors, const Report_Options& options, bool flush_each_report) {
  try {
    Operand_Reports reports(input, out, errors, options, flush_each_report);
    // Standard input's reports go out whenever it is read, so that a number typed at a terminal
    // or sent down a pipe line by line gets its answer at once.
    input.Flush_Before_Reading(out);
    // The command line gives the fields of records standard input alone.
    if (options.fields.field != 0) return Report_Fields(input, out, errors, options);
    for (const Operand& operand : operands) {
      if (operand.standard_input) {
        reports.Report_Standard_Input();
      } else {
        reports.Report_Argument(operand.text);
      }
    }
    return reports.Status();
  } catch (const Output_Error&) {
    // Nothing more can be written there; the output's owner tells why.
    return 1;
  } catch (const std::exception& error) {
    // After the reports already made, as a refusal is.
    out.flush();
    errors << "numwords: Unknown error." << std::endl << "numwords: " << error.what() << std::endl;
  } catch (...) {
    out.flush();
    errors << "numwords: Unknown error." << std::endl;
  }
  return 1;
}

}  // namespace numwords
