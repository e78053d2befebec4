// Runs the built program at a pseudo-terminal, as a user at a terminal would: it types the number,
// reads the report, and ends the wait with a key or a signal. The tests of what the screen shows
// also run a Windows build through its emulator (see tests/Program_Under_Test.h); those of the
// terminal's mode and of signals are for the Linux build.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <locale.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/Child_Process.h"
#include "tests/Environment_Setting.h"
#include "tests/Expected_Blocks.h"
#include "tests/Program_Under_Test.h"
#include "tests/Temporary_File.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A terminal's text: each line end as the terminal shows it.
std::string On_Terminal(const std::string& text) { return numwords::test::With_Crlf(text); }

bool Same_Mode(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// How a session starts the program.
struct Start {
  int blocked_signal = 0;             // if not 0, blocked when the program starts
  const char* piped_input = nullptr;  // if set, standard input is a pipe holding this text
  std::vector<std::string> arguments = {};
  const char* output_file = nullptr;  // if set, standard output is this file, made anew
  // If set, `shell` runs this script with the program's command as its arguments ("$@"); the
  // script's descriptor 3 reads a line for each Go_On().
  const char* script = nullptr;
  const char* shell = "/bin/bash";
  // If false, the terminal is the program's standard input and output but not its controlling
  // terminal, as for a program started by a daemon on a terminal it opened.
  bool controlling = true;
  const char* preloaded = nullptr;  // if set, a library preloaded into the program
};

// The program on the far side of a new pseudo-terminal, which is its controlling terminal and its
// standard output and error, and its standard input unless that is a pipe. The test keeps a
// descriptor of that terminal too, to read its mode. With a script, the program is bash's child.
class Terminal_Session {
 public:
  explicit Terminal_Session(const Start& start = {}) {
    master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
      ADD_FAILURE() << "no pseudo-terminal: " << std::strerror(errno);
      return;
    }
    char name[64];
    if (const int error = ptsname_r(master, name, sizeof name); error != 0) {
      ADD_FAILURE() << "no name for the pseudo-terminal: " << std::strerror(error);
      return;
    }
    terminal = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    EXPECT_GE(terminal, 0) << name;
    EXPECT_EQ(tcgetattr(terminal, &mode_before), 0);
    int input[2] = {-1, -1};
    if (start.piped_input) {
      // The text fits into the pipe, which is closed then: the program reads it and an end.
      EXPECT_EQ(pipe2(input, O_CLOEXEC), 0);
      const std::size_t size = std::strlen(start.piped_input);
      EXPECT_EQ(write(input[1], start.piped_input, size), static_cast<ssize_t>(size));
      close(input[1]);
    }
    int go_on_input = -1;
    if (start.script) {
      int go_on_pipe[2] = {-1, -1};
      EXPECT_EQ(pipe2(go_on_pipe, O_CLOEXEC), 0);
      go_on_input = go_on_pipe[0];
      go_on = go_on_pipe[1];
    }

    // The program starts with every signal at its default action, whatever this test inherited
    // (nohup, a background job), and with only `start.blocked_signal` blocked. It leads a
    // session of its own, whose controlling terminal is the pseudo-terminal, opened as its
    // standard output. A signal that ends it leaves no core file: the limit is set for this
    // test, and the child inherits it.
    const struct rlimit no_core = {0, 0};
    EXPECT_EQ(setrlimit(RLIMIT_CORE, &no_core), 0);
    numwords::test::Child_Process child;
    sigset_t signals;
    sigfillset(&signals);
    child.Default_Signals(signals);
    sigemptyset(&signals);
    if (start.blocked_signal != 0) sigaddset(&signals, start.blocked_signal);
    child.Blocked_Signals(signals);
    child.New_Session();
    child.Open(STDOUT_FILENO, name, start.controlling ? O_RDWR : O_RDWR | O_NOCTTY);
    child.Dup(start.piped_input ? input[0] : STDOUT_FILENO, STDIN_FILENO);
    child.Dup(STDOUT_FILENO, STDERR_FILENO);
    if (start.output_file) {
      child.Open(STDOUT_FILENO, start.output_file, O_WRONLY | O_CREAT | O_TRUNC);
    }
    std::vector<std::string> command = numwords::test::The_Program().Command(start.arguments);
    if (start.script) {
      child.Dup(go_on_input, 3);
      command.insert(command.begin(), {start.shell, "-c", start.script, start.shell});
    }
    std::optional<numwords::test::Preloading> preloading;
    if (start.preloaded) preloading.emplace(start.preloaded);
    pid = child.Start_Command(command);
    if (input[0] >= 0) close(input[0]);
    if (go_on_input >= 0) close(go_on_input);
  }

  // A program still running after its test, which has failed, is ended with whatever else runs on
  // the terminal: the shell, and the job it runs in a process group of its own. After a program
  // that has ended, nothing is touched: an emulator's own processes stay for the next test.
  ~Terminal_Session() {
    if (pid > 0 && !ended) {
      const pid_t foreground = master >= 0 ? tcgetpgrp(master) : -1;
      if (foreground > 0) kill(-foreground, SIGKILL);
      kill(-pid, SIGKILL);
      waitpid(pid, &status, 0);
    }
    if (go_on >= 0) close(go_on);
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
    return Read_Until([this, &tail] { return Ends_With(tail); });
  }

  // Reads until `done()` holds, or until the patience runs out.
  bool Read_Until(const std::function<bool()>& done) {
    const auto deadline = Clock::now() + patience;
    while (!done()) {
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

  // Waits for the program to end: its wait status, or -1 if it is still running once the
  // patience runs out.
  int End_Status() {
    const auto deadline = Clock::now() + patience;
    while (Running() && Clock::now() < deadline) Read_For(milliseconds(10));
    Read_For(milliseconds(10));
    return ended ? status : -1;
  }

  // Reads on until the terminal is in single-key mode; false if it never is.
  bool Wait_For_Single_Key_Mode() { return Wait_For_Modes_Off(ICANON | ECHO | ISIG); }

  // Reads on until the terminal's local modes `flags` are all off; false if they never are.
  bool Wait_For_Modes_Off(tcflag_t flags) {
    const auto deadline = Clock::now() + patience;
    while ((Mode().c_lflag & flags) != 0) {
      if (Clock::now() > deadline) return false;
      Read_For(milliseconds(10));
    }
    return true;
  }

  void Send(int signal_number) {
    ASSERT_TRUE(Started());
    ASSERT_EQ(kill(pid, signal_number), 0);
  }

  // The script reads its next line.
  void Go_On() { ASSERT_EQ(write(go_on, "\n", 1), 1); }

  // The terminal's foreground process group, as a job-control shell sets it.
  pid_t Foreground_Group() const { return tcgetpgrp(master); }

  termios Mode() const {
    termios mode{};
    EXPECT_EQ(tcgetattr(terminal, &mode), 0);
    return mode;
  }

  // How many bytes typed are waiting to be read.
  int Waiting_Input() const {
    int count = -1;
    EXPECT_EQ(ioctl(terminal, FIONREAD, &count), 0);
    return count;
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

  // Whether what the terminal has shown so far ends with `tail`.
  bool Ends_With(const std::string& tail) const {
    return shown.size() >= tail.size() &&
           shown.compare(shown.size() - tail.size(), tail.size(), tail) == 0;
  }

 private:
  // Far more than any step takes; a slow machine only makes a passing run slower.
  static constexpr std::chrono::seconds patience{10};

  int master = -1;
  int terminal = -1;
  int go_on = -1;  // the script's lines
  pid_t pid = -1;
  termios mode_before{};
  std::string shown;
  bool ended = false;
  int status = 0;
};

// The terminal's mode and the signals of a Linux process are not an emulated program's: the
// tests of those skip a Windows build.
using numwords::test::Emulated;

// What follows the prompt when 25 or 0 is typed: the number's echo, then its report or its
// refusal; in UTF-8 with "\n" line ends, and as the terminal shows them.
const std::string after_25 = "25\n" + numwords::test::Report_Of_25();
const std::string after_0 = "0\n" + numwords::test::Refusal(numwords::test::zero_line);
const std::string prompt = On_Terminal(numwords::test::prompt_line);
const std::string report_25 = On_Terminal(after_25);
const std::string zero_refusal = On_Terminal(after_0);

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

// Types a key at the wait, its rest 70 ms later where it comes in two parts (as over a slow
// link), and then `after`.
void Type_Key(Terminal_Session& session, const std::string& key, const std::string& rest_of_key,
              const std::string& after) {
  if (rest_of_key.empty()) {
    session.Type(key + after);
    return;
  }
  session.Type(key);
  session.Read_For(milliseconds(70));
  session.Type(rest_of_key + after);
}

// The wait takes exactly one key: what is typed after it, here at once, in the same burst, is
// left for the shell. Over a slow link a key may come in two parts, 70 ms apart: the wait still
// takes the whole key.
TEST(Terminal, OneKeyEndsTheWait) {
  if (Emulated()) GTEST_SKIP() << "a test of the Linux build";
  const std::string typed_after = "echo left\n";
  const struct {
    const char* name;
    std::string number;
    std::string answer;
    std::string key;
    std::string rest_of_key;  // if not empty, typed 70 ms after `key`
    int exit_status;
  } cases[] = {
      {"a letter after the report", "25", report_25, "x", "", 0},
      {"Ctrl-C is read as a key", "25", report_25, "\x03", "", 0},
      {"a Cyrillic letter, two bytes", "25", report_25, "я", "", 0},
      {"the numero sign, three bytes", "25", report_25, "№", "", 0},
      {"an emoji, four bytes", "25", report_25, "😀", "", 0},
      {"an arrow key", "25", report_25, "\x1b[A", "", 0},
      {"F5", "25", report_25, "\x1b[15~", "", 0},
      {"F1 of the application keypad", "25", report_25, "\x1bOP", "", 0},
      {"Alt and a letter", "25", report_25, "\x1bx", "", 0},
      // Flow control is off, so the terminal keeps neither Ctrl-S nor Ctrl-Q. Ctrl-V and Ctrl-O
      // are the extended input keys, which Linux takes for itself only in line editing.
      {"Ctrl-S", "25", report_25, "\x13", "", 0},
      {"Ctrl-Q", "25", report_25, "\x11", "", 0},
      {"Ctrl-V", "25", report_25, "\x16", "", 0},
      {"Ctrl-O", "25", report_25, "\x0f", "", 0},
      {"a letter after a refusal", "0", zero_refusal, "x", "", 1},
      {"an arrow key after its Esc", "25", report_25, "\x1b", "[A", 0},
      {"F5 after its Esc", "25", report_25, "\x1b", "[15~", 0},
      {"F5 parted within its parameters", "25", report_25, "\x1b[1", "5~", 0},
      {"the numero sign's last byte", "25", report_25, "\xe2\x84", "\x96", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Terminal_Session session;
    ASSERT_NO_FATAL_FAILURE(Answer_The_Prompt(session, c.number, c.answer));
    Type_Key(session, c.key, c.rest_of_key, typed_after);
    const int status = session.End_Status();
    ASSERT_TRUE(WIFEXITED(status)) << "wait status " << status;
    EXPECT_EQ(WEXITSTATUS(status), c.exit_status);
    EXPECT_EQ(session.Shown(), prompt + c.answer) << "the key was echoed";
    EXPECT_TRUE(Same_Mode(session.Mode(), session.Mode_Before())) << "the mode was not restored";
    EXPECT_EQ(session.Waiting_Input(), static_cast<int>(typed_after.size()));
    EXPECT_EQ(session.Unread_Input(), typed_after);
  }
}

bool Locale_Exists(const char* name) {
  const locale_t locale = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return false;
  freelocale(locale);
  return true;
}

// A key typed in a locale: its bytes, in the locale's character set.
struct Locale_Key {
  const char* name;  // of the test
  const char* locale;
  const char* written;  // iconv's name of the locale's character set
  std::string key;
  std::string rest_of_key;  // if not empty, typed 70 ms after `key`
};

void PrintTo(const Locale_Key& c, std::ostream* out) { *out << c.locale << ": " << c.name; }

class Terminal_Locale_Key : public testing::TestWithParam<Locale_Key> {};

// A key is one character of the locale's character set: in a single-byte set such as KOI8-R or
// CP1251 a Cyrillic letter is one byte, whatever UTF-8 would make of it, and ends the wait at
// once; the byte typed right after it is not taken with it, but left for the shell with the rest.
// In a UTF-8 locale, and in the C locale, the letter's two bytes are one key, the second typed
// 70 ms after the first. An escape sequence is one key in any set.
TEST_P(Terminal_Locale_Key, OneKeyEndsTheWait) {
  const Locale_Key& c = GetParam();
  if (Emulated()) GTEST_SKIP() << "a test of the Linux build";
  if (!Locale_Exists(c.locale)) {
    GTEST_SKIP() << "the locale " << c.locale << " is missing: scripts/install-test-locales";
  }
  const numwords::test::Environment_Setting locale("LC_ALL", c.locale);
  const std::string prompt_there =
      On_Terminal(numwords::test::In_Code_Page(numwords::test::prompt_line, c.written));
  const std::string report_there = On_Terminal(numwords::test::In_Code_Page(after_25, c.written));
  Terminal_Session session;
  ASSERT_TRUE(session.Started());
  ASSERT_TRUE(session.Read_Until(prompt_there)) << session.Shown();
  session.Type("25\r");
  ASSERT_TRUE(session.Read_Until(report_there)) << session.Shown();
  ASSERT_TRUE(session.Wait_For_Single_Key_Mode()) << "not in single-key mode";
  const std::string typed_after = "xecho left\n";
  Type_Key(session, c.key, c.rest_of_key, typed_after);
  const int status = session.End_Status();
  ASSERT_TRUE(WIFEXITED(status)) << "wait status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(session.Shown(), prompt_there + report_there) << "the key was echoed";
  EXPECT_TRUE(Same_Mode(session.Mode(), session.Mode_Before())) << "the mode was not restored";
  EXPECT_EQ(session.Unread_Input(), typed_after);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, Terminal_Locale_Key,
    testing::Values(
        // Lead bytes of two, three and four bytes in UTF-8.
        Locale_Key{"KOI8_R_Letter_a", "ru_RU.KOI8-R", "KOI8-R", "\xc1", ""},
        Locale_Key{"KOI8_R_Letter_Yu", "ru_RU.KOI8-R", "KOI8-R", "\xe0", ""},
        Locale_Key{"KOI8_R_Letter_Ya", "ru_RU.KOI8-R", "KOI8-R", "\xf1", ""},
        Locale_Key{"KOI8_R_Arrow_After_Its_Esc", "ru_RU.KOI8-R", "KOI8-R", "\x1b", "[A"},
        Locale_Key{"CP1251_Letter_ya", "ru_RU.CP1251", "CP1251", "\xff", ""},
        Locale_Key{"UTF_8_Letter_ya_In_Two_Parts", "ru_RU.UTF-8", "UTF-8", "\xd1", "\x8f"},
        // ASCII: the program's text is UTF-8, and so are the keys.
        Locale_Key{"C_Letter_ya_In_Two_Parts", "C", "UTF-8", "\xd1", "\x8f"}),
    [](const testing::TestParamInfo<Locale_Key>& row) { return std::string(row.param.name); });

// A lone Esc is a key of its own.
TEST(Terminal, EscAloneEndsTheWait) {
  if (Emulated()) GTEST_SKIP() << "a test of the Linux build";
  Terminal_Session session;
  ASSERT_NO_FATAL_FAILURE(Answer_The_Prompt(session, "25", report_25));
  session.Type("\x1b");
  const int status = session.End_Status();
  ASSERT_TRUE(WIFEXITED(status)) << "wait status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(session.Waiting_Input(), 0);
}

// A terminal that is the program's standard input and output but not its controlling terminal
// is the program's to set: a signal during the wait puts its mode back too.
TEST(Terminal, SignalRestoresTheModeOfATerminalThatIsNotTheControllingOne) {
  if (Emulated()) GTEST_SKIP() << "a test of the Linux build";
  Start start;
  start.controlling = false;
  Terminal_Session session(start);
  ASSERT_NO_FATAL_FAILURE(Answer_The_Prompt(session, "25", report_25));
  session.Send(SIGTERM);
  const int status = session.End_Status();
  ASSERT_TRUE(WIFSIGNALED(status)) << "wait status " << status;
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_TRUE(Same_Mode(session.Mode(), session.Mode_Before())) << "the mode was not restored";
}

// Where poll does not work on terminals and answers POLLNVAL at once (macOS), the wait takes the
// key as far as it has come: a lone Esc ends it, without taking the next key too.
TEST(Terminal, KeyTakenAsItIsWherePollFailsOnTerminals) {
  if (Emulated()) GTEST_SKIP() << "a test of the Linux build";
  Start start;
  start.preloaded = NUMWORDS_POLL_WITHOUT_TERMINALS;
  Terminal_Session session(start);
  ASSERT_NO_FATAL_FAILURE(Answer_The_Prompt(session, "25", report_25));
  session.Type("\x1b");
  const int status = session.End_Status();
  ASSERT_TRUE(WIFEXITED(status)) << "wait status " << status << ": the Esc was not the key";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(Same_Mode(session.Mode(), session.Mode_Before())) << "the mode was not restored";
}

TEST(Terminal, SignalDuringTheWaitRestoresTheModeAndStillEndsTheProcess) {
  if (Emulated()) GTEST_SKIP() << "a test of the Linux build";
  // A hang-up, kill's default, an interrupt and a quit sent from elsewhere, timers, limits, the
  // signals a user sends, a real-time one.
  for (const int signal_number : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGALRM, SIGVTALRM, SIGPROF,
                                  SIGXCPU, SIGXFSZ, SIGUSR1, SIGUSR2, SIGRTMIN}) {
    SCOPED_TRACE(strsignal(signal_number));
    Terminal_Session session;
    ASSERT_NO_FATAL_FAILURE(Answer_The_Prompt(session, "25", report_25));
    session.Send(signal_number);
    const int status = session.End_Status();
    ASSERT_TRUE(WIFSIGNALED(status)) << "wait status " << status;
    EXPECT_EQ(WTERMSIG(status), signal_number);
    EXPECT_TRUE(Same_Mode(session.Mode(), session.Mode_Before())) << "the mode was not restored";
  }
}

// A signal that the program was started with blocked is not the wait's to take: it stays
// pending, and the wait still ends with a key.
TEST(Terminal, SignalBlockedFromTheStartLeavesTheWaitToTheKey) {
  if (Emulated()) GTEST_SKIP() << "a test of the Linux build";
  Terminal_Session session(Start{SIGTERM});
  ASSERT_NO_FATAL_FAILURE(Answer_The_Prompt(session, "25", report_25));
  session.Send(SIGTERM);
  session.Read_For(milliseconds(300));
  ASSERT_TRUE(session.Running()) << "the blocked signal ended the wait";
  session.Type("x");
  const int status = session.End_Status();
  ASSERT_TRUE(WIFEXITED(status)) << "wait status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(Same_Mode(session.Mode(), session.Mode_Before())) << "the mode was not restored";
}

// A signal that the program was started with ignored (trap '' INT, nohup's hang-up) stays ignored:
// sent during the wait, it changes nothing, and a key ends the wait.
TEST(Terminal, SignalIgnoredFromTheStartChangesNothing) {
  if (Emulated()) GTEST_SKIP() << "a test of the Linux build";
  for (const int signal_number : {SIGINT, SIGHUP, SIGTERM}) {
    SCOPED_TRACE(strsignal(signal_number));
    const std::string script = "trap '' " + std::to_string(signal_number) + "; exec \"$@\"";
    Start start;
    start.script = script.c_str();
    Terminal_Session session(start);
    ASSERT_NO_FATAL_FAILURE(Answer_The_Prompt(session, "25", report_25));
    session.Send(signal_number);
    session.Read_For(milliseconds(300));
    ASSERT_TRUE(session.Running()) << "the ignored signal ended the wait";
    EXPECT_TRUE(session.Wait_For_Single_Key_Mode()) << "the ignored signal changed the mode";
    session.Type("x");
    const int status = session.End_Status();
    ASSERT_TRUE(WIFEXITED(status)) << "wait status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(session.Shown(), prompt + report_25) << "the key was echoed";
    EXPECT_TRUE(Same_Mode(session.Mode(), session.Mode_Before())) << "the mode was not restored";
  }
}

// A job stopped during the wait gives the terminal back in its mode, and returns to single-key
// mode once continued in the foreground: one key, not echoed, ends the wait. A shell runs the
// program as a job, as at a prompt; the program alone, leading its session, would be a process
// group without a parent in the session, which the kernel never stops with these signals. bash's
// `fg` sets the mode the job had when it stopped; dash's leaves the terminal as it is, so that
// under dash -m the program alone gives the mode back at every stop, and an stty run while it was
// stopped is the mode it gives back at the end.
TEST(Terminal_Job_Control, StoppedAndContinuedTheWaitGoesOn) {
  if (Emulated()) GTEST_SKIP() << "a test of the Linux build";
  // The job runs; each time it stops, the shell says so and waits for a line before going on.
  const std::string run_job = "set -m; \"$@\"; echo \"stopped $?\"; read -r _ <&3; ";
  const std::string stopped_again = "echo \"stopped $?\"; read -r _ <&3; ";
  const std::string fg = "fg > /dev/null; ";
  const std::string end = "exit $?";
  const struct {
    const char* name;
    const char* shell;
    std::vector<int> signals;  // each sent in turn, once the wait is back
    std::string script;
    bool in_the_background;   // continued with `bg` first, then with `fg`
    bool stty_while_stopped;  // the script turns echo off before `fg`
  } cases[] = {
      {"SIGTSTP, then fg", "/bin/bash", {SIGTSTP}, run_job + fg + end, false, false},
      {"SIGTTIN, then fg", "/bin/bash", {SIGTTIN}, run_job + fg + end, false, false},
      {"SIGTTOU, then fg", "/bin/bash", {SIGTTOU}, run_job + fg + end, false, false},
      // Continued in the background, the job stops with SIGTTOU rather than take the shell's
      // terminal.
      {"SIGTSTP, then bg and fg",
       "/bin/bash",
       {SIGTSTP},
       run_job + "bg > /dev/null; wait %1; " + stopped_again + fg + end,
       true,
       false},
      {"SIGTSTP twice under dash",
       "/bin/dash",
       {SIGTSTP, SIGTSTP},
       run_job + fg + stopped_again + fg + end,
       false,
       false},
      {"stty while stopped under dash",
       "/bin/dash",
       {SIGTSTP},
       run_job + "stty -echo; " + fg + end,
       false,
       true},
  };
  const std::string typed_after = "echo left\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start start;
    start.script = c.script.c_str();
    start.shell = c.shell;
    Terminal_Session session(start);
    ASSERT_NO_FATAL_FAILURE(Answer_The_Prompt(session, "25", report_25));
    const pid_t job = session.Foreground_Group();
    ASSERT_GT(job, 0);
    std::size_t stops = 0;
    std::string stopped;
    // Reads until the shell has said that the job stopped once more, with `signal_number`.
    const auto Read_Stop = [&session, &stops, &stopped](int signal_number) {
      stopped = "stopped " + std::to_string(128 + signal_number) + "\r\n";
      ++stops;
      return session.Read_Until([&session, &stops, &stopped] {
        return Occurrences(session.Shown(), "stopped ") == stops && session.Ends_With(stopped);
      });
    };
    for (const int signal_number : c.signals) {
      ASSERT_EQ(kill(-job, signal_number), 0);
      ASSERT_TRUE(Read_Stop(signal_number)) << session.Shown();
      EXPECT_TRUE(Same_Mode(session.Mode(), session.Mode_Before())) << "not restored at the stop";
      session.Go_On();
      if (c.in_the_background) {
        ASSERT_TRUE(Read_Stop(SIGTTOU)) << session.Shown();
        EXPECT_TRUE(Same_Mode(session.Mode(), session.Mode_Before())) << "set from the background";
        session.Go_On();
      }
      ASSERT_TRUE(session.Wait_For_Single_Key_Mode()) << "single-key mode is not back";
    }
    session.Type("x" + typed_after);
    const int status = session.End_Status();
    ASSERT_TRUE(WIFEXITED(status)) << "wait status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(session.Ends_With(stopped)) << "the key was echoed: " << session.Shown();
    termios expected = session.Mode_Before();
    if (c.stty_while_stopped) expected.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    EXPECT_TRUE(Same_Mode(session.Mode(), expected)) << "the mode was not restored";
    EXPECT_EQ(session.Unread_Input(), typed_after);
  }
}

// A line pasted while the job is stopped, the shell's `fg` and more after it: the shell reads its
// line, and the rest, typed before the wait is back, is discarded as text typed ahead of the wait
// is. It is neither the key nor, once the wait has ended, the shell's. The script runs whatever
// lines the terminal still holds after the job, as an interactive shell would.
TEST(Terminal_Job_Control, TextPastedWhileStoppedIsNeitherTheKeyNorTheShells) {
  if (Emulated()) GTEST_SKIP() << "a test of the Linux build";
  Start start;
  start.script =
      "set -m; \"$@\"; echo \"stopped $?\"; IFS= read -r line; eval \"$line\"; echo \"ended $?\"; "
      "while IFS= read -r -t 1 line; do eval \"$line\"; done";
  Terminal_Session session(start);
  ASSERT_NO_FATAL_FAILURE(Answer_The_Prompt(session, "25", report_25));
  const pid_t job = session.Foreground_Group();
  ASSERT_GT(job, 0);
  ASSERT_EQ(kill(-job, SIGTSTP), 0);
  ASSERT_TRUE(session.Read_Until("stopped 148\r\n")) << session.Shown();
  // The shell's echo of the line shows its text; only running it would show LEAK2.
  session.Type("fg\ryecho LEAK$((1+1))\r");
  ASSERT_TRUE(session.Wait_For_Single_Key_Mode()) << "single-key mode is not back";
  session.Read_For(milliseconds(500));
  ASSERT_TRUE(session.Running()) << "the pasted text ended the wait";
  session.Type("x");
  ASSERT_TRUE(session.Read_Until([&session] {
    return session.Shown().find("ended 0\r\n") != std::string::npos;
  })) << session.Shown();
  const int status = session.End_Status();
  ASSERT_TRUE(WIFEXITED(status)) << "wait status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(session.Shown().find("LEAK2"), std::string::npos) << session.Shown();
  EXPECT_TRUE(Same_Mode(session.Mode(), session.Mode_Before())) << "the mode was not restored";
}

// The text that a terminal shows after it has been sent `bytes`, line by line, each line without
// its trailing blanks. A small model of a screen: characters, carriage return, line feed and the
// two control sequences that Wine's console writes between characters (cursor forward, erase to
// the end of the line); any other sequence, such as hiding and showing the cursor, changes no text.
std::string Screen_Text(const std::string& bytes) {
  std::vector<std::vector<std::string>> rows(1);  // one UTF-8 character per cell
  std::size_t row = 0;
  std::size_t column = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c == 0x1b && i + 1 < bytes.size() && bytes[i + 1] == '[') {
      // Parameters, then one final byte from '@' to '~'.
      std::size_t end = i + 2;
      while (end < bytes.size() && (bytes[end] < '@' || bytes[end] > '~')) ++end;
      if (end == bytes.size()) break;
      const std::string parameters = bytes.substr(i + 2, end - i - 2);
      const long count = parameters.empty() ? 1 : std::strtol(parameters.c_str(), nullptr, 10);
      if (bytes[end] == 'C') column += static_cast<std::size_t>(count);
      if (bytes[end] == 'K' && rows[row].size() > column) rows[row].resize(column);
      i = end + 1;
    } else if (c == '\r') {
      column = 0;
      ++i;
    } else if (c == '\n') {
      if (++row == rows.size()) rows.emplace_back();
      ++i;
    } else {
      const std::size_t size = c < 0x80 ? 1 : c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : 2;
      if (rows[row].size() <= column) rows[row].resize(column + 1, " ");
      rows[row][column++] = bytes.substr(i, size);
      i += size;
    }
  }
  std::string text;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::string line;
    for (const std::string& cell : rows[r]) line += cell;
    line.erase(line.find_last_not_of(' ') + 1);
    text += line;
    if (r + 1 < rows.size()) text += '\n';
  }
  return text;
}

// Reads on until the screen shows `text` (UTF-8, "\n" line ends); false if it never does.
bool Shows(Terminal_Session& session, const std::string& text) {
  const std::string expected = Screen_Text(On_Terminal(text));
  return session.Read_Until(
      [&session, &expected] { return Screen_Text(session.Shown()) == expected; });
}

TEST(Terminal_Screen, ShowsTheDialogueAndWaitsForOneKey) {
  const std::string prompt_line = numwords::test::prompt_line;
  const struct {
    const char* number;
    const std::string& answer;
    int exit_status;
  } cases[] = {
      {"25", after_25, 0},
      {"0", after_0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    Terminal_Session session;
    ASSERT_TRUE(session.Started());
    ASSERT_TRUE(Shows(session, prompt_line)) << Screen_Text(session.Shown());
    // Wine's console takes the terminal out of line mode only when the program first reads its
    // input; keys typed before that would go through the line discipline, which echoes them and
    // turns Enter into a line feed.
    if (Emulated()) {
      ASSERT_TRUE(session.Wait_For_Modes_Off(ICANON | ECHO)) << "the input is never read";
    }
    session.Type(std::string(c.number) + "\r");
    ASSERT_TRUE(Shows(session, prompt_line + c.answer)) << Screen_Text(session.Shown());
    session.Read_For(milliseconds(300));
    ASSERT_TRUE(session.Running()) << "the program did not wait for a key";
    // A key typed before the Linux build's single-key mode would be echoed.
    if (!Emulated()) {
      ASSERT_TRUE(session.Wait_For_Single_Key_Mode()) << "not in single-key mode";
    }
    session.Type("x");
    const int status = session.End_Status();
    ASSERT_TRUE(WIFEXITED(status)) << "wait status " << status;
    EXPECT_EQ(WEXITSTATUS(status), c.exit_status);
    EXPECT_EQ(Screen_Text(session.Shown()), Screen_Text(On_Terminal(prompt_line + c.answer)))
        << "the key was echoed";
  }
}

// Numbers as arguments, the options and an unknown option write their text and end at once,
// without a prompt or a wait, though standard input is the terminal.
TEST(Terminal_Screen, ArgumentsNeverWait) {
  const struct {
    std::vector<std::string> arguments;
    const char* shown_first;
    int exit_status;
  } cases[] = {
      {{"25"}, "по-русски:", 0},
      {{"-w", "25"}, "двадцать пять\ntwenty five", 0},
      {{"0"}, "numwords: '0': All digits", 1},
      {{"--help"}, "Usage: numwords [", 0},
      {{"--version"}, "numwords ", 0},
      {{"-x"}, "numwords: unknown option '-x'", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.front());
    Terminal_Session session(Start{0, nullptr, c.arguments});
    ASSERT_TRUE(session.Started());
    const int status = session.End_Status();
    ASSERT_TRUE(WIFEXITED(status)) << "wait status " << status << ": the program waited";
    EXPECT_EQ(WEXITSTATUS(status), c.exit_status);
    EXPECT_EQ(Screen_Text(session.Shown()).rfind(c.shown_first, 0), 0u)
        << Screen_Text(session.Shown());
  }
}

// At a terminal each number's report goes out as soon as it is made, in a write of its own,
// where a pipe or a file gets the reports in blocks.
TEST(Terminal, EachReportGoesOutAtOnce) {
  if (Emulated()) GTEST_SKIP() << "the calls counted are a Linux build's";
  const numwords::test::Temporary_File file;
  const char* const path = file.Path();
  int status = -1;
  std::string shown;
  {
    const numwords::test::Environment_Setting counted("NUMWORDS_CALL_COUNTS", path);
    Start start;
    start.arguments = {"1", "2", "3"};
    start.preloaded = NUMWORDS_COUNT_CALLS;
    Terminal_Session session(start);
    ASSERT_TRUE(session.Started());
    status = session.End_Status();
    shown = Screen_Text(session.Shown());
  }
  long reads = -1;
  long writes = -1;
  std::istringstream(file.Text()) >> reads >> writes;
  ASSERT_TRUE(WIFEXITED(status)) << "wait status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_NE(shown.find("three in octal system."), std::string::npos) << shown;
  EXPECT_EQ(writes, 3) << "a write(2) on standard output for each report";
}

// With the report going to a file there is nothing to read on the screen: the dialogue ends after
// the number's line, without a key. The prompt shows on the screen all the same, through standard
// error, so that the user does not type blind; the file holds the dialogue's bytes alone.
TEST(Terminal_Screen, OutputToAFileShowsThePromptAndNeverWaits) {
  const numwords::test::Temporary_File file;
  const char* const path = file.Path();
  Start start;
  start.output_file = path;
  Terminal_Session session(start);
  ASSERT_TRUE(session.Started());
  ASSERT_TRUE(Shows(session, numwords::test::prompt_line)) << Screen_Text(session.Shown());
  // Keys typed before Wine's console first reads its input would go through the line discipline.
  if (Emulated()) {
    ASSERT_TRUE(session.Wait_For_Modes_Off(ICANON | ECHO)) << "the input is never read";
  }
  session.Type("25\r");
  const int status = session.End_Status();
  EXPECT_EQ(Screen_Text(session.Shown()),
            Screen_Text(On_Terminal(std::string(numwords::test::prompt_line) + "25\n")));
  const std::string written = file.Text();
  ASSERT_TRUE(WIFEXITED(status)) << "wait status " << status << ": the program waited";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(written, numwords::test::Redirected(numwords::test::prompt_line +
                                                numwords::test::Report_Of_25()));
}

// Redirected, a Windows build writes in the console's output code page, which need not be the
// OEM one: after `chcp 1251` or `chcp 65001` the report is in that page. cmd runs the program in
// a console on the terminal, standard output to a file.
TEST(Terminal_Screen, RedirectedTextIsInTheConsolesOutputCodePage) {
  if (!Emulated()) GTEST_SKIP() << "a test of the Windows build, whose console has code pages";
  const std::string report = numwords::test::Report_Of_25().substr(1);
  const struct {
    const char* chcp;
    const char* code_page;  // iconv's name
    const char* arguments;
    std::string written;  // in UTF-8
  } cases[] = {
      {"1251", "CP1251", "25", report},
      {"65001", "UTF-8", "25", report},
      {"866", "CP866", "-w 25", "двадцать пять\ntwenty five\n"},
      {"65001", "UTF-8", "-w 25", "двадцать пять\ntwenty five\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.chcp) + " " + c.arguments);
    const numwords::test::Temporary_File file;
    const char* const path = file.Path();
    // "$1" is the emulator and "$2" the program, whose path cmd takes as drive Z:'s.
    const std::string script = std::string("exec \"$1\" cmd /c \"chcp ") + c.chcp +
                               " > nul & Z:${2//\\//\\\\} " + c.arguments + "\"";
    Start start;
    start.output_file = path;
    start.script = script.c_str();
    Terminal_Session session(start);
    ASSERT_TRUE(session.Started());
    const int status = session.End_Status();
    const std::string written = file.Text();
    ASSERT_TRUE(WIFEXITED(status)) << "wait status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(written,
              numwords::test::With_Crlf(numwords::test::In_Code_Page(c.written, c.code_page)));
  }
}

// A refused line of "-" is read in the console's input code page and written back in its output
// code page, which need not be the same one. chcp sets both to one page; the program that
// NUMWORDS_SET_CODE_PAGES names sets each to its own, in the cmd that then runs numwords with
// standard input from a pipe and standard error to a file.
TEST(Terminal_Screen, RefusedLineIsReadInTheConsolesInputCodePage) {
  if (!Emulated()) GTEST_SKIP() << "a test of the Windows build, whose console has code pages";
  const std::string set_code_pages = numwords::test::Environment("NUMWORDS_SET_CODE_PAGES");
  if (set_code_pages.empty()) {
    GTEST_SKIP() << "NUMWORDS_SET_CODE_PAGES names no numwords_set_code_pages.exe";
  }
  const std::string refusal =
      std::string("numwords: line 1: 'двадцать Ы\\x1b': ") + numwords::test::not_digits_line + "\n";
  const struct {
    const char* input;  // the console's input code page, and iconv's name of it
    const char* typed;
    const char* output;  // the console's output code page, and iconv's name of it
    const char* written;
  } cases[] = {
      {"866", "CP866", "65001", "UTF-8"},
      {"65001", "UTF-8", "866", "CP866"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("input ") + c.input + ", output " + c.output);
    const numwords::test::Temporary_File file;
    const char* const path = file.Path();
    // "$1" is the emulator, "$2" the program and "$3" the one that sets the code pages; "$4" is
    // the file for standard error. cmd takes their paths as drive Z:'s.
    const std::string script = std::string("exec \"$1\" cmd /c \"Z:${3//\\//\\\\} ") + c.input +
                               " " + c.output + " && Z:${2//\\//\\\\} -w - 2> Z:${4//\\//\\\\}\"";
    const std::string typed = numwords::test::In_Code_Page("двадцать Ы\x1b\n", c.typed);
    Start start;
    start.piped_input = typed.c_str();
    start.arguments = {set_code_pages, path};
    start.script = script.c_str();
    Terminal_Session session(start);
    ASSERT_TRUE(session.Started());
    const int status = session.End_Status();
    const std::string written = file.Text();
    ASSERT_TRUE(WIFEXITED(status)) << "wait status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(written, numwords::test::With_Crlf(numwords::test::In_Code_Page(refusal, c.written)))
        << Screen_Text(session.Shown());
  }
}

// Standard input that is not the terminal never waits for a key, though the output goes there.
TEST(Terminal_Screen, InputFromAPipeNeverWaits) {
  Terminal_Session session(Start{0, "25\n"});
  ASSERT_TRUE(session.Started());
  const int status = session.End_Status();
  ASSERT_TRUE(WIFEXITED(status)) << "wait status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Screen_Text(session.Shown()),
            Screen_Text(On_Terminal(numwords::test::prompt_line + numwords::test::Report_Of_25())));
}

// Text typed ahead of the wait, or pasted with the number, is not the key and never reaches the
// shell: the wait discards it and takes a fresh key, and what is typed after that key is left.
// Wine's console takes in all that is typed as it comes, so for a Windows build what the
// terminal still holds afterwards tells nothing.
TEST(Terminal, TextTypedAheadIsDiscarded) {
  Terminal_Session session;
  ASSERT_TRUE(session.Started());
  ASSERT_TRUE(Shows(session, numwords::test::prompt_line)) << Screen_Text(session.Shown());
  // Keys typed before Wine's console first reads its input would go through the line discipline.
  if (Emulated()) {
    ASSERT_TRUE(session.Wait_For_Modes_Off(ICANON | ECHO)) << "the input is never read";
  }
  // Enter, as a terminal sends it, and as it sends a line end of pasted text.
  session.Type("25\recho LEAKED\r");
  ASSERT_TRUE(session.Read_Until([&session] {
    return Screen_Text(session.Shown()).find("thirty one in octal system.") != std::string::npos;
  })) << Screen_Text(session.Shown());
  session.Read_For(milliseconds(500));
  ASSERT_TRUE(session.Running()) << "the text typed ahead ended the wait";
  if (!Emulated()) {
    ASSERT_TRUE(session.Wait_For_Single_Key_Mode()) << "not in single-key mode";
  }
  const std::string typed_after = "echo left\n";
  session.Type("x" + typed_after);
  const int status = session.End_Status();
  ASSERT_TRUE(WIFEXITED(status)) << "wait status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  if (!Emulated()) {
    EXPECT_EQ(session.Unread_Input(), typed_after);
  }
}

// Standard input's numbers typed at the terminal: each answer shows as soon as its line is
// typed, and Ctrl-D ends them, without a key wait.
TEST(Terminal_Screen, NumbersTypedLineByLineAreAnsweredAtOnce) {
  Terminal_Session session(Start{0, nullptr, {"-w", "-l", "en", "-"}});
  ASSERT_TRUE(session.Started());
  // Keys typed before Wine's console first reads its input would go through the line discipline.
  if (Emulated()) {
    ASSERT_TRUE(session.Wait_For_Modes_Off(ICANON | ECHO)) << "the input is never read";
  }
  for (const char* number : {"25", "8"}) {
    session.Type(std::string(number) + "\r");
    ASSERT_TRUE(session.Read_Until([&session, number] {
      const std::string words = number == std::string("25") ? "twenty five" : "eight";
      return Screen_Text(session.Shown()).find(words) != std::string::npos;
    })) << Screen_Text(session.Shown());
    ASSERT_TRUE(session.Running()) << "standard input ended early";
  }
  if (Emulated()) {
    // Wine's console takes Ctrl-Z and Enter, a Windows console's end of the input, for an empty
    // line: the test ends the program itself.
    session.Send(SIGKILL);
    session.End_Status();
    return;
  }
  session.Type("\x04");  // Ctrl-D
  const int status = session.End_Status();
  ASSERT_TRUE(WIFEXITED(status)) << "wait status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Screen_Text(session.Shown()), Screen_Text(On_Terminal("25\ntwenty five\n8\neight\n")));
}

// Standard input's numbers at a terminal end where a read gives nothing, as cat's do: Ctrl-D on
// an empty line, or a second Ctrl-D after part of a line, which the first one gave. A later "-"
// reads the lines typed after that, up to its own Ctrl-D.
TEST(Terminal, CtrlDEndsStandardInputsNumbers) {
  if (Emulated()) GTEST_SKIP() << "a test of the Linux build";
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> typed;  // each once what was typed before it is answered
    std::string shown;
  } cases[] = {
      {"a second Ctrl-D after part of a line",
       {"-w", "-l", "en", "-"},
       {"9\x04", "\x04"},
       "9nine\n"},
      {"Ctrl-D at once", {"-w", "-l", "en", "-"}, {"\x04"}, ""},
      {"Ctrl-D, then a second -",
       {"-w", "-l", "en", "-", "-"},
       {"1\r", "\x04", "2\r", "\x04"},
       "1\none\n2\ntwo\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Terminal_Session session(Start{0, nullptr, c.arguments});
    ASSERT_TRUE(session.Started());
    for (const std::string& keys : c.typed) {
      session.Read_For(milliseconds(100));
      ASSERT_TRUE(session.Running()) << "ended before " << keys;
      session.Type(keys);
    }
    const int status = session.End_Status();
    ASSERT_TRUE(WIFEXITED(status)) << "wait status " << status << ": still reading";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Screen_Text(session.Shown()), Screen_Text(On_Terminal(c.shown)));
  }
}

}  // namespace
