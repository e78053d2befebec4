#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "console/Key_Wait.h"

namespace numwords {
namespace {

// Puts the terminal on `fd` into single-key mode for its lifetime: no line editing, no echo, no
// signal keys, so Ctrl-C is read as an ordinary key, and neither flow control nor the extended
// input keys, so Ctrl-S, Ctrl-Q, Ctrl-V and Ctrl-O are too. The saved mode is restored in the
// destructor, whichever way the wait ends.
class Single_Key_Mode {
 public:
  explicit Single_Key_Mode(int terminal) noexcept : fd(terminal) {
    if (tcgetattr(fd, &saved) != 0) return;
    termios raw = saved;
    raw.c_iflag &= ~static_cast<tcflag_t>(IXON);
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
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

// The signals whose default action ends the process, with the real-time ones from SIGRTMIN to
// SIGRTMAX besides. SIGKILL ends it too, but cannot be held.
const int ending_signals[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT,
                              SIGBUS,  SIGFPE,  SIGUSR1,   SIGSEGV, SIGUSR2, SIGPIPE,
                              SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU, SIGXFSZ, SIGVTALRM,
                              SIGPROF, SIGIO,   SIGPWR,    SIGSYS};

// For its lifetime, the signals that would end the process while the terminal is in single-key
// mode (a hang-up, kill's default, an interrupt sent from elsewhere, a timer, a limit) are held
// back and can be read from Fd() (a Linux signalfd) instead, so the wait can put the terminal
// back before the process ends. Signals that are ignored, handled or blocked already are left as
// they are.
class Held_Signals {
 public:
  Held_Signals() noexcept {
    sigemptyset(&held);
    sigset_t already_blocked;
    if (sigprocmask(SIG_BLOCK, nullptr, &already_blocked) != 0) return;
    const auto hold_if_default = [this, &already_blocked](int signal_number) {
      struct sigaction action {};
      if (sigaction(signal_number, nullptr, &action) == 0 && action.sa_handler == SIG_DFL &&
          sigismember(&already_blocked, signal_number) == 0) {
        sigaddset(&held, signal_number);
      }
    };
    for (const int signal_number : ending_signals) hold_if_default(signal_number);
    for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number) {
      hold_if_default(signal_number);
    }
    if (sigprocmask(SIG_BLOCK, &held, &previous) != 0) return;
    fd = signalfd(-1, &held, SFD_CLOEXEC | SFD_NONBLOCK);
    // Signals that cannot be read must not wait for the key either: unblocked, they act at once.
    if (fd >= 0) {
      blocked = true;
    } else {
      blocked = sigprocmask(SIG_SETMASK, &previous, nullptr) != 0;
    }
  }
  ~Held_Signals() {
    if (fd >= 0) close(fd);
    // A signal still pending is delivered here, and ends the process as it would have.
    if (blocked) sigprocmask(SIG_SETMASK, &previous, nullptr);
  }
  Held_Signals(const Held_Signals&) = delete;
  Held_Signals& operator=(const Held_Signals&) = delete;

  // Readable when a held signal has arrived; -1 if signals cannot be read this way.
  int Fd() const noexcept { return fd; }

  // The held signal that arrived, or 0.
  int Take() const noexcept {
    signalfd_siginfo info{};
    if (read(fd, &info, sizeof info) != static_cast<ssize_t>(sizeof info)) return 0;
    return static_cast<int>(info.ssi_signo);
  }

 private:
  sigset_t held{};
  sigset_t previous{};
  bool blocked = false;
  int fd = -1;
};

// One byte from the terminal, if one arrives within `timeout_ms` (-1: however long it takes).
bool Read_Byte(int fd, int timeout_ms, unsigned char& byte) noexcept {
  struct pollfd watched = {fd, POLLIN, 0};
  int ready = 0;
  while ((ready = poll(&watched, 1, timeout_ms)) < 0 && errno == EINTR) {
  }
  if (ready <= 0) return false;
  ssize_t n = 0;
  while ((n = read(fd, &byte, 1)) < 0 && errno == EINTR) {
  }
  return n == 1;
}

// The bytes of one UTF-8 character that follow its lead byte.
int Continuation_Bytes(unsigned char lead) noexcept {
  if (lead >= 0xF0) return 3;
  if (lead >= 0xE0) return 2;
  if (lead >= 0xC0) return 1;
  return 0;
}

// Reads the rest of the key whose first byte is `first`, and not a byte more, so that what was
// typed after the key stays for the shell: a whole UTF-8 character, or a whole escape sequence
// (Esc alone, Esc [ parameters and a final byte, Esc O and one byte, Esc and one character). A
// terminal sends a key's bytes together; a short wait for each tells Esc alone from a sequence.
void Read_Rest_Of_Key(int fd, unsigned char first) noexcept {
  const int moment_ms = 50;
  unsigned char byte = first;
  if (byte == 0x1B) {
    if (!Read_Byte(fd, moment_ms, byte)) return;
    if (byte == '[') {
      // Parameter and intermediate bytes (0x20 to 0x3F) up to the final byte (0x40 to 0x7E).
      const int longest = 32;
      for (int i = 0; i < longest && Read_Byte(fd, moment_ms, byte); ++i) {
        if (byte < 0x20 || byte > 0x3F) return;
      }
      return;
    }
    if (byte == 'O') {
      Read_Byte(fd, moment_ms, byte);
      return;
    }
  }
  for (int left = Continuation_Bytes(byte); left > 0; --left) {
    if (!Read_Byte(fd, moment_ms, byte)) return;
  }
}

// Waits in single-key mode for one key, or for a held signal; returns that signal, or 0. The
// terminal's mode and the signal mask are back as they were on return.
int Wait_In_Single_Key_Mode(int fd) noexcept {
  const Held_Signals signals;
  const Single_Key_Mode mode(fd);
  if (!mode.Active()) return 0;
  struct pollfd watched[2] = {{fd, POLLIN, 0}, {signals.Fd(), POLLIN, 0}};
  const nfds_t count = signals.Fd() >= 0 ? 2 : 1;
  for (;;) {
    if (poll(watched, count, -1) < 0) {
      if (errno == EINTR) continue;
      return 0;
    }
    if (count == 2 && (watched[1].revents & POLLIN) != 0) {
      const int signal_number = signals.Take();
      if (signal_number != 0) return signal_number;
    }
    if (watched[0].revents != 0) break;
  }
  unsigned char first = 0;
  if (Read_Byte(fd, 0, first)) Read_Rest_Of_Key(fd, first);
  return 0;
}

}  // namespace

void Wait_For_Key(std::ostream& shown) noexcept {
  shown.flush();
  const int fd = STDIN_FILENO;
  // The wait is there so that the report can be read on the screen.
  if (!isatty(fd) || !isatty(STDOUT_FILENO)) return;
  const int signal_number = Wait_In_Single_Key_Mode(fd);
  // The terminal is as it was: now end the way the signal would have ended the process.
  // Should raise fail, the key wait simply ends and the run goes on to its end.
  if (signal_number != 0) static_cast<void>(raise(signal_number));
}

}  // namespace numwords
