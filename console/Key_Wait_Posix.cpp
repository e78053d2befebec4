#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

#include "console/Key_Wait.h"

namespace numwords {
namespace {

// Puts the terminal on `fd` into single-key mode for its lifetime: no line editing, no echo,
// and no signal keys, so Ctrl-C is read as an ordinary key. The saved mode is restored in the
// destructor, whichever way the wait ends.
class Single_Key_Mode {
 public:
  explicit Single_Key_Mode(int fd) noexcept : fd(fd) {
    if (tcgetattr(fd, &saved) != 0) return;
    termios raw = saved;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    active = tcsetattr(fd, TCSANOW, &raw) == 0;
  }
  ~Single_Key_Mode() {
    if (active) tcsetattr(fd, TCSANOW, &saved);
  }
  Single_Key_Mode(const Single_Key_Mode&) = delete;
  Single_Key_Mode& operator=(const Single_Key_Mode&) = delete;

  bool Active() const noexcept { return active; }

 private:
  int fd;
  termios saved{};
  bool active = false;
};

}  // namespace

void Wait_For_Key() noexcept {
  std::cout.flush();
  const int fd = STDIN_FILENO;
  if (!isatty(fd)) return;
  Single_Key_Mode mode(fd);
  if (!mode.Active()) return;
  // One read takes the whole key: a key that sends several bytes (an arrow, a Cyrillic letter)
  // arrives at once, and none of it is left over for the shell.
  char key[16];
  while (read(fd, key, sizeof key) < 0 && errno == EINTR) {
  }
}

}  // namespace numwords
