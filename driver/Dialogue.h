#ifndef NUMWORDS_DRIVER_DIALOGUE_H
#define NUMWORDS_DRIVER_DIALOGUE_H

#include <functional>
#include <ostream>

#include "console/Input_Buffer.h"
#include "driver/Report_Options.h"

namespace numwords {

// The whole dialogue of one run: prompt, one number from `in`, the Russian and the English
// report blocks or one error line on `out`, then one call of `wait_for_key` with `out`. A failed
// read of `in`, and the reason behind an unknown error, go to `errors` as a line each. With
// `prompt_on_errors` the prompt goes to `errors` too: for a user who types at a terminal while
// `out` leads elsewhere. The report is the one `options` ask for. Returns the exit status: 0
// after a complete run, 1 after a failure. Once `out` has failed, the dialogue ends at once, with
// nothing more written and no key wait: the owner of its buffer knows the reason to tell.
int Run_Dialogue(Input_Buffer& in, std::ostream& out, std::ostream& errors,
                 const std::function<void(std::ostream&)>& wait_for_key,
                 bool prompt_on_errors = false, const Report_Options& options = {});

}  // namespace numwords

#endif
