// Runs the built program at a pseudo-terminal, as a user at a terminal would: it types the number,
// reads the report, and ends the wait with a key or a signal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <utility>

#include "tests/Expected_Blocks.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A terminal's text: each line end as the terminal shows it.
std::string On_Terminal(const std::string& text) { return numwords::test::With_Crlf(text); }

bool Same_Mode(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// The program on the far side of a new pseudo-terminal, which is its controlling terminal and its
// standard input, output and error. The test keeps a descriptor of that terminal too, to read
// its mode.
class Terminal_Session {
 public:
  // `blocked_signal`, if not 0, is blocked when the program starts.
  explicit Terminal_Session(int blocked_signal = 0) {
    master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
      ADD_FAILURE() << "no pseudo-terminal: " << std::strerror(errno);
      return;
    }
    const std::string name = ptsname(master);
    terminal = open(name.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    EXPECT_GE(terminal, 0) << name;
    EXPECT_EQ(tcgetattr(terminal, &mode_before), 0);

    pid = fork();
    if (pid == 0) {
      // Only async-signal-safe calls between fork and exec. The program starts with the signals
      // a terminal's user gives it, whatever this test inherited (nohup, a background job).
      for (const int signal_number : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) {
        if (signal(signal_number, SIG_DFL) == SIG_ERR) _exit(127);
      }
      sigset_t blocked;
      sigemptyset(&blocked);
      if (blocked_signal != 0) sigaddset(&blocked, blocked_signal);
      if (sigprocmask(SIG_SETMASK, &blocked, nullptr) != 0) _exit(127);
      setsid();
      const int own = open(name.c_str(), O_RDWR);  // becomes the controlling terminal
      if (own < 0 || dup2(own, 0) < 0 || dup2(own, 1) < 0 || dup2(own, 2) < 0) _exit(127);
      if (own > 2) close(own);
      execl(NUMWORDS_BINARY, NUMWORDS_BINARY, static_cast<char*>(nullptr));
      _exit(127);
    }
    EXPECT_GT(pid, 0);
  }

  ~Terminal_Session() {
    if (pid > 0 && !ended) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
    }
    if (terminal >= 0) close(terminal);
    if (master >= 0) close(master);
  }

  Terminal_Session(const Terminal_Session&) = delete;
  Terminal_Session& operator=(const Terminal_Session&) = delete;

  void Type(const std::string& keys) {
    ASSERT_EQ(write(master, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }

  bool Started() const { return pid > 0; }

  // Reads what the terminal shows until it ends with `tail`, or until the patience runs out.
  bool Read_Until(const std::string& tail) {
    const auto deadline = Clock::now() + patience;
    while (!Ends_With(tail)) {
      if (Clock::now() > deadline) return false;
      Read_For(milliseconds(20));
    }
    return true;
  }

  // Reads what the terminal shows for about `time`.
  void Read_For(milliseconds time) {
    const auto deadline = Clock::now() + time;
    do {
      struct pollfd watched = {master, POLLIN, 0};
      if (poll(&watched, 1, 10) > 0 && (watched.revents & POLLIN) != 0) {
        char buffer[4096];
        const ssize_t n = read(master, buffer, sizeof buffer);
        if (n > 0) shown.append(buffer, static_cast<std::size_t>(n));
      }
    } while (Clock::now() < deadline);
  }

  bool Running() {
    if (pid <= 0) return false;
    if (!ended) ended = waitpid(pid, &status, WNOHANG) == pid;
    return !ended;
  }

  // Waits for the program to end: its wait status, or -1 if it is still running; and the time
  // it took.
  std::pair<int, milliseconds> End_Status() {
    const auto start = Clock::now();
    while (Running() && Clock::now() < start + patience) Read_For(milliseconds(10));
    const auto took = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
    Read_For(milliseconds(10));
    return {ended ? status : -1, took};
  }

  // Reads on until the terminal is in single-key mode; false if it never is.
  bool Wait_For_Single_Key_Mode() {
    const tcflag_t single_key_flags = ICANON | ECHO | ISIG;
    const auto deadline = Clock::now() + patience;
    while ((Mode().c_lflag & single_key_flags) != 0) {
      if (Clock::now() > deadline) return false;
      Read_For(milliseconds(10));
    }
    return true;
  }

  void Send(int signal_number) {
    ASSERT_TRUE(Started());
    ASSERT_EQ(kill(pid, signal_number), 0);
  }

  termios Mode() const {
    termios mode{};
    EXPECT_EQ(tcgetattr(terminal, &mode), 0);
    return mode;
  }

  // Bytes typed but never read by the program: they would reach the shell next.
  std::string Unread_Input() const {
    termios raw = Mode();
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON);
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    EXPECT_EQ(tcsetattr(terminal, TCSANOW, &raw), 0);
    char buffer[64];
    const ssize_t n = read(terminal, buffer, sizeof buffer);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
  }

  const termios& Mode_Before() const { return mode_before; }
  const std::string& Shown() const { return shown; }

 private:
  bool Ends_With(const std::string& tail) const {
    return shown.size() >= tail.size() &&
           shown.compare(shown.size() - tail.size(), tail.size(), tail) == 0;
  }

  // Far more than any step takes; a slow machine only makes a passing run slower.
  static constexpr std::chrono::seconds patience{10};

  int master = -1;
  int terminal = -1;
  pid_t pid = -1;
  termios mode_before{};
  std::string shown;
  bool ended = false;
  int status = 0;
};

const std::string prompt = On_Terminal(numwords::test::prompt_line);
const std::string report_25 = On_Terminal(std::string("25\n\n") + numwords::test::russian_block_25 +
                                          "\n" + numwords::test::english_block_25 + "\n");
const std::string zero_refusal = On_Terminal(std::string("0\n") + numwords::test::zero_line + "\n");

// Types `number` and Enter at the prompt: the whole answer shows, and the program then waits.
void Answer_The_Prompt(Terminal_Session& session, const std::string& number,
                       const std::string& answer) {
  ASSERT_TRUE(session.Started());
  ASSERT_TRUE(session.Read_Until(prompt)) << session.Shown();
  session.Type(number + "\r");
  ASSERT_TRUE(session.Read_Until(answer)) << session.Shown();
  EXPECT_EQ(session.Shown(), prompt + answer);
  session.Read_For(milliseconds(300));
  ASSERT_TRUE(session.Running()) << "the program did not wait for a key";
  // A key typed before the mode is set would be echoed: type only once it is.
  ASSERT_TRUE(session.Wait_For_Single_Key_Mode()) << "not in single-key mode";
}

TEST(Terminal, OneKeyEndsTheWait) {
  const struct {
    const char* name;
    std::string number;
    std::string answer;
    std::string key;
    int exit_status;
  } cases[] = {
      {"a letter after the report", "25", report_25, "x", 0},
      {"Ctrl-C is read as a key", "25", report_25, "\x03", 0},
      {"a key of several bytes", "25", report_25, "я", 0},
      {"an arrow key", "25", report_25, "\x1b[A", 0},
      {"a letter after a refusal", "0", zero_refusal, "x", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Terminal_Session session;
    ASSERT_NO_FATAL_FAILURE(Answer_The_Prompt(session, c.number, c.answer));
    session.Type(c.key);
    const auto [status, took] = session.End_Status();
    ASSERT_TRUE(WIFEXITED(status)) << "wait status " << status;
    EXPECT_LT(took, std::chrono::seconds(1));
    EXPECT_EQ(WEXITSTATUS(status), c.exit_status);
    EXPECT_EQ(session.Shown(), prompt + c.answer) << "the key was echoed";
    EXPECT_TRUE(Same_Mode(session.Mode(), session.Mode_Before())) << "the mode was not restored";
    EXPECT_EQ(session.Unread_Input(), "") << "part of the key was left for the shell";
  }
}

TEST(Terminal, SignalDuringTheWaitRestoresTheModeAndStillEndsTheProcess) {
  for (const int signal_number : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(strsignal(signal_number));
    Terminal_Session session;
    ASSERT_NO_FATAL_FAILURE(Answer_The_Prompt(session, "25", report_25));
    session.Send(signal_number);
    const auto [status, took] = session.End_Status();
    ASSERT_TRUE(WIFSIGNALED(status)) << "wait status " << status;
    EXPECT_LT(took, std::chrono::seconds(1));
    EXPECT_EQ(WTERMSIG(status), signal_number);
    EXPECT_TRUE(Same_Mode(session.Mode(), session.Mode_Before())) << "the mode was not restored";
  }
}

// A signal that the program was started with blocked is not the wait's to take: it stays
// pending, and the wait still ends with a key.
TEST(Terminal, SignalBlockedFromTheStartLeavesTheWaitToTheKey) {
  Terminal_Session session(SIGTERM);
  ASSERT_NO_FATAL_FAILURE(Answer_The_Prompt(session, "25", report_25));
  session.Send(SIGTERM);
  session.Read_For(milliseconds(300));
  ASSERT_TRUE(session.Running()) << "the blocked signal ended the wait";
  session.Type("x");
  const auto [status, took] = session.End_Status();
  ASSERT_TRUE(WIFEXITED(status)) << "wait status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(Same_Mode(session.Mode(), session.Mode_Before())) << "the mode was not restored";
}

}  // namespace
