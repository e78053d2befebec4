#ifndef NUMWORDS_DRIVER_NUMBER_ARGUMENTS_H
#define NUMWORDS_DRIVER_NUMBER_ARGUMENTS_H

#include <ostream>
#include <vector>

namespace numwords {

// Reports each of `numbers`, command-line arguments, in order: its Russian block, an empty line,
// its English block and an empty line on `out`, with no prompt and no key wait. An argument that
// is refused gets one line on `errors`, "numwords: '<argument>': <message>", and the rest are
// still reported. Returns 1 when any was refused, else 0. A failure that is no refusal (the
// program's own set-up) and output that cannot be written end the run at once. `out` is flushed
// before each refusal, and after each report when `flush_each_report` is set (a terminal, where
// each report is to show as soon as it is made).
int Report_Numbers(const std::vector<const char*>& numbers, std::ostream& out, std::ostream& errors,
                   bool flush_each_report = false);

}  // namespace numwords

#endif
