/*
 * Asks isatty about each standard descriptor; a closed one counts as no terminal.
 */
#include <unistd.h>

#include "console/Terminal.h"

namespace numwords {

bool Standard_Input_Is_Terminal() noexcept { return isatty(STDIN_FILENO) == 1; }

bool Standard_Output_Is_Terminal() noexcept { return isatty(STDOUT_FILENO) == 1; }

}  // namespace numwords
