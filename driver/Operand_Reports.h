#ifndef NUMWORDS_DRIVER_OPERAND_REPORTS_H
#define NUMWORDS_DRIVER_OPERAND_REPORTS_H

#include <ostream>
#include <vector>

#include "console/Input_Buffer.h"
#include "driver/Command_Line.h"
#include "driver/Report_Options.h"

namespace numwords {

// Reports each of `operands` in order, as `options` ask, on `out`, with no prompt and no key
// wait: a number argument, or for standard input each number of `input`, one a line, where a
// line of blanks is skipped. A refused argument gets one line on `errors`, "numwords:
// '<argument>': <message>", a refused line "numwords: line <N>: '<text>': <message>" (N counted
// from 1 over all of standard input), and the rest are still reported. A failed read of `input`
// gets its line and ends standard input's numbers. Returns 1 when anything was refused or could
// not be read, else 0. A failure that is no refusal (the program's own set-up) ends the run at
// once with a line; output that cannot be written ends it at once with status 1 and nothing more
// written to either stream, as the owner of `out`'s buffer knows the reason to tell. `out` is
// flushed before each line on `errors`, before
// each read of `input`, so that each report goes out once its line has come, and after each
// report when `flush_each_report` is set (a terminal, where each report is to show as soon as it
// is made).
int Report_Operands(const std::vector<Operand>& operands, Input_Buffer& input, std::ostream& out,
                    std::ostream& errors, const Report_Options& options = {},
                    bool flush_each_report = false);

}  // namespace numwords

#endif
