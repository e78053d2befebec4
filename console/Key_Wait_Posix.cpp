#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "console/Key_Wait.h"
#include "console/Locale_Character_Set.h"
#include "console/Terminal.h"

namespace numwords {
namespace {

// At file scope because a signal handler can reach nothing else: the terminal's mode to give
// back, whether the wait is on, and whether the mode has been given back at a stop and single-key
// mode is still to be put back.
termios saved_mode;
volatile sig_atomic_t waiting = 0;
volatile sig_atomic_t given_back = 0;

// `mode` without line editing, echo or signal keys, so Ctrl-C is read as an ordinary key, and
// without flow control, so Ctrl-S and Ctrl-Q are too. The extended input keys are off as well,
// for systems that act on Ctrl-V or Ctrl-O outside line editing; Linux acts on Ctrl-V only in
// line editing, and never on Ctrl-O.
termios Single_Key(termios mode) noexcept {
  mode.c_iflag &= ~static_cast<tcflag_t>(IXON);
  mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
  mode.c_cc[VMIN] = 1;
  mode.c_cc[VTIME] = 0;
  return mode;
}

// Whether this process may set the terminal's mode: it is in the foreground process group, or
// the terminal is not its controlling one. In the background the mode is the shell's.
bool Owns_Terminal() noexcept {
  const pid_t group = tcgetpgrp(STDIN_FILENO);
  return group == -1 || group == getpgrp();
}

// Sets single-key mode, once, after the mode was given back at a stop. The mode to give back at
// the end is first taken from the terminal as it is now, so that an stty run while the job was
// stopped stays. In the background, with `may_stop`, the job stops instead, as a job that sets
// the terminal's mode from there is stopped; `fg` continues it, and the SIGCONT of `fg` calls
// this with the job in the foreground. What was typed before single-key mode is discarded, as at
// the start of the wait.
void Resume_Wait(bool may_stop) noexcept {
  if (waiting == 0 || given_back == 0) return;
  if (!Owns_Terminal()) {
    if (may_stop) kill(0, SIGTTOU);
    return;
  }
  given_back = 0;
  tcgetattr(STDIN_FILENO, &saved_mode);
  const termios single_key = Single_Key(saved_mode);
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &single_key);
}

// A signal action: `handler` (or SIG_DFL) with `flags`, and no other signal blocked meanwhile.
struct sigaction Action(void (*handler)(int), int flags = 0) noexcept {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  return action;
}

// Puts the terminal's mode back, then does what the signal does by default: ends the process,
// with the signal's status and core dump, or stops it. The signal is not blocked here
// (SA_NODEFER), so raise acts at once and returns only when the process goes on; this handler is
// then set for the signal, for the next stop. SIGCONT sets single-key mode; so does the return
// from a stop, for a SIGCONT that is not ours, but never by stopping the job from there.
void On_Signal(int signal_number) {
  const int saved_errno = errno;
  if (signal_number == SIGCONT) {
    Resume_Wait(true);
  } else {
    if (Owns_Terminal()) {
      tcsetattr(STDIN_FILENO, TCSANOW, &saved_mode);
      given_back = 1;
    }
    const struct sigaction by_default = Action(SIG_DFL);
    struct sigaction ours {};
    sigaction(signal_number, &by_default, &ours);
    static_cast<void>(raise(signal_number));
    sigaction(signal_number, &ours, nullptr);
    Resume_Wait(false);
  }
  errno = saved_errno;
}

// The signals whose default action ends the process, and those that stop and continue it; SIGKILL
// and SIGSTOP cannot be caught. The hardware faults (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP) are
// neither caught nor blocked: they end a broken process at once.
const int handled_signals[] = {
    SIGHUP,    SIGINT,  SIGQUIT,   SIGABRT, SIGUSR1, SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
    SIGXCPU,   SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS,  SIGTSTP, SIGTTIN, SIGTTOU, SIGCONT,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGPOLL  // Linux's SIGIO; the BSDs' SIGIO is ignored by default
    SIGPOLL,
#endif
};

// Calls `act` with each of those signals, and each real-time one, which ends the process too.
template <typename Function>
void For_Each_Handled_Signal(Function act) noexcept {
  for (const int signal_number : handled_signals) act(signal_number);
#ifdef SIGRTMIN
  for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number) act(signal_number);
#endif
}

// For its lifetime, the terminal is in single-key mode, and On_Signal handles each of those
// signals that is at its default action; a signal ignored or handled already is left as it is.
// Single-key mode discards what was typed before it (TCSAFLUSH): text pasted or typed ahead
// never counts as the key, and never reaches the shell afterwards. The destructor puts back the
// mode, then the default actions.
class Single_Key_Wait {
 public:
  Single_Key_Wait() noexcept {
    sigemptyset(&taken);
    const struct sigaction ours = Action(On_Signal, SA_NODEFER | SA_RESTART);
    For_Each_Handled_Signal([this, &ours](int signal_number) {
      struct sigaction earlier {};
      if (sigaction(signal_number, nullptr, &earlier) == 0 && earlier.sa_handler == SIG_DFL &&
          sigaction(signal_number, &ours, nullptr) == 0) {
        sigaddset(&taken, signal_number);
      }
    });
    given_back = 0;
    waiting = 1;
    const termios single_key = Single_Key(saved_mode);
    active = tcsetattr(STDIN_FILENO, TCSAFLUSH, &single_key) == 0;
  }
  ~Single_Key_Wait() {
    // First, so that no handler sets single-key mode once the mode is back.
    waiting = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &saved_mode);
    const struct sigaction by_default = Action(SIG_DFL);
    For_Each_Handled_Signal([this, &by_default](int signal_number) {
      if (sigismember(&taken, signal_number) == 1) sigaction(signal_number, &by_default, nullptr);
    });
  }
  Single_Key_Wait(const Single_Key_Wait&) = delete;
  Single_Key_Wait& operator=(const Single_Key_Wait&) = delete;

  bool Active() const noexcept { return active; }

 private:
  sigset_t taken{};
  bool active = false;
};

// The key's first byte, however long it takes. The wait's handlers are installed with
// SA_RESTART, so a signal that is handled and returns restarts the read.
bool Read_First_Byte(unsigned char& byte) noexcept { return read(STDIN_FILENO, &byte, 1) == 1; }

// One more byte of the key, if one arrives within `timeout_ms`. Only POLLIN says that it has:
// where poll does not work on terminals (macOS), it answers POLLNVAL at once, and the key is then
// taken as far as it has come rather than waiting for the next one. SA_RESTART never restarts
// poll, which fails with EINTR after any handler: the loop calls it once more, with the whole
// timeout.
bool Read_Byte(int timeout_ms, unsigned char& byte) noexcept {
  struct pollfd watched = {STDIN_FILENO, POLLIN, 0};
  int ready = 0;
  while ((ready = poll(&watched, 1, timeout_ms)) < 0 && errno == EINTR) {
  }
  return ready > 0 && (watched.revents & POLLIN) != 0 && read(STDIN_FILENO, &byte, 1) == 1;
}

// The bytes of one UTF-8 character that follow its lead byte.
int Continuation_Bytes(unsigned char lead) noexcept {
  return lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
}

// Whether the terminal's keys come in UTF-8, as the locale's character set says. Otherwise a key
// other than an escape sequence is one byte, as a letter of a single-byte set such as KOI8-R or
// CP1251 is, and a byte after it is the next key's, whatever UTF-8 would make of the two; the
// sets of several bytes a character other than UTF-8 (GB18030, EUC-JP) are not read whole.
bool Keys_In_Utf8() noexcept {
  try {
    return Locale_Character_Set() == "UTF-8";
  } catch (...) {
    // No memory to read the locale with: UTF-8, the set of the C locale.
    return true;
  }
}

// Reads the rest of the key whose first byte is `first`, and not a byte more, so that what was
// typed after the key stays for the shell: with `utf8`, a whole UTF-8 character, and in any set
// a whole escape sequence (Esc alone, Esc [ parameters and a final byte, Esc O and one byte, Esc
// and one character). Each byte may take a moment, as over a slow link; an Esc with nothing after
// it within one is alone.
void Read_Rest_Of_Key(unsigned char first, bool utf8) noexcept {
  const int moment_ms = 100;
  unsigned char byte = first;
  if (byte == 0x1B) {
    if (!Read_Byte(moment_ms, byte)) return;
    if (byte == '[') {
      // Up to 32 parameter and intermediate bytes (0x20 to 0x3F), then the final byte.
      for (int i = 0; i < 32 && Read_Byte(moment_ms, byte); ++i) {
        if (byte < 0x20 || byte > 0x3F) return;
      }
      return;
    }
    if (byte == 'O') {
      Read_Byte(moment_ms, byte);
      return;
    }
  }
  if (!utf8) return;
  for (int left = Continuation_Bytes(byte); left > 0; --left) {
    if (!Read_Byte(moment_ms, byte)) return;
  }
}

}  // namespace

void Wait_For_Key(std::ostream& shown) noexcept {
  shown.flush();
  // The wait is there so that the report can be read on the screen.
  if (!Standard_Input_Is_Terminal() || !Standard_Output_Is_Terminal()) return;
  if (tcgetattr(STDIN_FILENO, &saved_mode) != 0) return;
  const bool utf8 = Keys_In_Utf8();
  const Single_Key_Wait session;
  unsigned char first = 0;
  if (session.Active() && Read_First_Byte(first)) Read_Rest_Of_Key(first, utf8);
}

}  // namespace numwords
