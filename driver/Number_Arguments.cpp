#include "driver/Number_Arguments.h"

#include <exception>
#include <stdexcept>

#include "console/Console_Text.h"
#include "driver/Number_Line.h"
#include "driver/Number_Report.h"

namespace numwords {

int Report_Numbers(const std::vector<const char*>& numbers, std::ostream& out, std::ostream& errors,
                   bool flush_each_report) {
  try {
    Number_Report report;
    int status = 0;
    for (const char* number : numbers) {
      try {
        report.Load(Number_Of_Argument(number));
        report.Write(out);
        if (flush_each_report) out.flush();
      } catch (const std::runtime_error& refusal) {
        // The reports before it go out first, so that the refusal keeps its place among them
        // where both streams lead to one file. A block that could not be written: the caller
        // reports the output's failure.
        if (!out.flush()) return 1;
        errors << "numwords: '";
        Console_Write_Argument(errors, number);
        errors << "': " << refusal.what() << std::endl;
        status = 1;
      }
    }
    return status;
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
