#ifndef NUMWORDS_CONSOLE_KEY_WAIT_H
#define NUMWORDS_CONSOLE_KEY_WAIT_H

#include <ostream>

namespace numwords {

// Flushes `shown`, the stream the user reads, then waits for one key press at the terminal
// without echoing it; the key is discarded. Returns at once when standard input is not a terminal
// (a pipe, a file, /dev/null).
void Wait_For_Key(std::ostream& shown) noexcept;

}  // namespace numwords

#endif
