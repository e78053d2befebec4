#ifndef NUMWORDS_CONSOLE_TERMINAL_H
#define NUMWORDS_CONSOLE_TERMINAL_H

namespace numwords {

// Whether standard input, or standard output, is the terminal (on Windows, the console), where
// a user types and reads, rather than a file, a pipe or /dev/null.
bool Standard_Input_Is_Terminal() noexcept;
bool Standard_Output_Is_Terminal() noexcept;

}  // namespace numwords

#endif
