#ifndef NUMWORDS_CONSOLE_KEY_WAIT_H
#define NUMWORDS_CONSOLE_KEY_WAIT_H

namespace numwords {

// Flushes std::cout, then waits for one key press at the terminal without echoing it; the key is
// discarded. Returns at once when standard input is not a terminal (a pipe, a file, /dev/null).
void Wait_For_Key() noexcept;

}  // namespace numwords

#endif
