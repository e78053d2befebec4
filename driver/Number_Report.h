#ifndef NUMWORDS_DRIVER_NUMBER_REPORT_H
#define NUMWORDS_DRIVER_NUMBER_REPORT_H

#include <boost/shared_ptr.hpp>
#include <ostream>

#include "driver/Report_Options.h"
#include "translator/Operand_Value.h"

namespace numwords {

// What is written for one operand after another, made once for the whole run with the objects it
// needs: the report blocks of a number (Block_Report) or the words alone (Words_Report).
class Number_Report {
 public:
  virtual ~Number_Report() {}

  // Takes the value of the next operand, as its kind read it. Throws std::runtime_error with the
  // refusal's message when the value cannot be written.
  virtual void Load(const Operand_Value& value) = 0;

  // Writes what the loaded value gives. Throws Output_Error when `out` fails, and
  // std::runtime_error when the words cannot be made.
  virtual void Write(std::ostream& out) = 0;

  // Writes what stands for an operand that gives no value (a blank line, a refused one). Throws
  // Output_Error when `out` fails.
  virtual void Write_Blank(std::ostream& out) = 0;
};

// The report that `options` ask for: the blocks for the report's numbers, else the words alone.
boost::shared_ptr<Number_Report> Make_Number_Report(const Report_Options& options);

}  // namespace numwords

#endif
