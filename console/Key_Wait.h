#ifndef NUMWORDS_CONSOLE_KEY_WAIT_H
#define NUMWORDS_CONSOLE_KEY_WAIT_H

#include <ostream>

namespace numwords {

// Flushes `shown`, the stream the user reads, then waits for one key press at the terminal
// without echoing it; the key is discarded. Returns at once unless both standard input and
// standard output are the terminal: with either a pipe, a file or /dev/null there is no one to
// read the screen and press the key.
void Wait_For_Key(std::ostream& shown) noexcept;

}  // namespace numwords

#endif
