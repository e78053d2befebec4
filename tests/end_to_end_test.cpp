// Runs the built program as its own process, with a pipe on standard input, and compares what
// it writes byte for byte.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <locale.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "driver/Amount_Grammar.h"
#include "driver/Date_Grammar.h"
#include "driver/Words_Grammar.h"
#include "tests/Child_Process.h"
#include "tests/Environment_Setting.h"
#include "tests/Expected_Blocks.h"
#include "tests/Program_Under_Test.h"
#include "tests/Temporary_File.h"

namespace {

using numwords::test::Emulated;
using numwords::test::Redirected;
using numwords::test::Temporary_File;
using numwords::test::The_Program;

// Whether these tests, and so the program, are built with AddressSanitizer.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NUMWORDS_TESTS_ADDRESS_SANITIZER
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(NUMWORDS_TESTS_ADDRESS_SANITIZER)
constexpr bool address_sanitizer = true;
#else
constexpr bool address_sanitizer = false;
#endif

struct Process_Result {
  std::string out;
  std::string err;
  int status;        // exit status, or -1 when the process did not exit normally
  int signal;        // the signal that ended the process, or 0
  long peak_rss_kb;  // the process's largest resident set
};

// Where the program's standard streams lead, by default pipes of the test, and its arguments.
struct Streams {
  const char* stdin_path = nullptr;   // a file instead of the input pipe
  const char* stdout_path = nullptr;  // a file instead of the output pipe
  bool stdout_closed = false;         // no standard output at all
  bool stdout_reader_gone = false;    // a pipe whose reading end is already closed
  bool sigpipe_ignored = false;       // started with SIGPIPE ignored, as some shells do
  // Standard input is a socket that gives the input and then fails, as a read that fails part
  // way: its peer goes with data unread, which resets the connection.
  bool input_then_reset = false;
  // Spaces fed before or after the input, made as they are written: the test's own memory stays
  // small, and so does what the child's peak resident set inherits from it at the start.
  std::size_t spaces_first = 0;
  std::size_t spaces_after = 0;
  std::string filler = " ";  // what the spaces are made of, repeated; its size divides 64 KiB
  std::vector<std::string> arguments = {};
  // Far more than a run takes; a slow machine only makes a passing run slower.
  std::chrono::seconds patience{20};
};

void Close(int fd) {
  if (fd >= 0) close(fd);
}

// Starts the program with `input` on a pipe as its standard input and reads what it writes.
Process_Result Run_Once(const std::string& input, const Streams& streams) {
  // The program may exit before it has read all the input.
  EXPECT_NE(signal(SIGPIPE, SIG_IGN), SIG_ERR);
  int in_pipe[2], out_pipe[2], err_pipe[2];
  EXPECT_EQ(pipe2(in_pipe, O_CLOEXEC), 0);
  EXPECT_EQ(pipe2(out_pipe, O_CLOEXEC), 0);
  EXPECT_EQ(pipe2(err_pipe, O_CLOEXEC), 0);
  const char* const stdout_path = streams.stdout_path;
  const int out_target = stdout_path ? open(stdout_path, O_WRONLY | O_CLOEXEC) : out_pipe[1];
  EXPECT_GE(out_target, 0);
  const char* const stdin_path = streams.stdin_path;
  int in_source = stdin_path ? open(stdin_path, O_RDONLY | O_CLOEXEC) : in_pipe[0];
  EXPECT_GE(in_source, 0);
  if (streams.input_then_reset) {
    int ends[2] = {-1, -1};
    EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    EXPECT_EQ(write(ends[0], "x", 1), 1);  // unread by the peer
    EXPECT_EQ(write(ends[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
    close(ends[1]);
    in_source = ends[0];
  }
  if (streams.stdout_reader_gone) Close(std::exchange(out_pipe[0], -1));

  numwords::test::Child_Process child;
  child.Dup(in_source, STDIN_FILENO);
  if (streams.stdout_closed) {
    child.Close(STDOUT_FILENO);
  } else {
    child.Dup(out_target, STDOUT_FILENO);
  }
  child.Dup(err_pipe[1], STDERR_FILENO);
  // The test ignores SIGPIPE; the program starts with it as a shell gives it.
  sigset_t default_signals;
  sigemptyset(&default_signals);
  if (!streams.sigpipe_ignored) sigaddset(&default_signals, SIGPIPE);
  child.Default_Signals(default_signals);
  const pid_t pid = child.Start(streams.arguments);
  Close(in_pipe[0]);
  Close(out_pipe[1]);
  Close(err_pipe[1]);
  if (stdout_path) Close(out_target);
  if (stdin_path || streams.input_then_reset) Close(in_source);
  Process_Result result{"", "", -1, 0, 0};
  if (pid < 0) {
    for (const int fd : {in_pipe[1], out_pipe[0], err_pipe[0]}) Close(fd);
    return result;
  }

  // Feed the input and drain both outputs together, so that no pipe can fill up and stall. The
  // run is over once the process has exited and its output is read: a helper process that it
  // leaves behind (an emulator's server) may hold the pipes open much longer.
  const std::size_t input_size = streams.spaces_first + input.size() + streams.spaces_after;
  const std::size_t input_end = streams.spaces_first + input.size();
  std::string spaces;
  while (spaces.size() < (std::size_t{64} << 10)) spaces += streams.filler;
  std::size_t written = 0;
  int in_fd = in_pipe[1];
  if (input_size == 0 || stdin_path || streams.input_then_reset) Close(std::exchange(in_fd, -1));
  struct pollfd fds[3] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}, {in_fd, POLLOUT, 0}};
  for (const struct pollfd& f : fds) {
    if (f.fd >= 0) fcntl(f.fd, F_SETFL, fcntl(f.fd, F_GETFL) | O_NONBLOCK);
  }
  std::string* sinks[2] = {&result.out, &result.err};
  const auto deadline = std::chrono::steady_clock::now() + streams.patience;
  int status = 0;
  struct rusage usage {};
  bool exited = false;
  for (bool last_pass = false; !last_pass;) {
    last_pass = exited;  // one more drain after the exit
    poll(fds, 3, exited ? 0 : 20);
    for (int i = 0; i < 2; ++i) {
      char buffer[4096];
      ssize_t n = 0;
      while (fds[i].fd >= 0 && (n = read(fds[i].fd, buffer, sizeof buffer)) > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      }
      if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR))
        Close(std::exchange(fds[i].fd, -1));
    }
    if (fds[2].fd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
      const std::size_t spaces_left = written < streams.spaces_first
                                          ? streams.spaces_first - written
                                      : written >= input_end ? input_size - written
                                                             : 0;
      // A write may take part of a chunk: the next one goes on where the filler stopped.
      const std::size_t in_filler = written % streams.filler.size();
      const ssize_t n = spaces_left > 0
                            ? write(fds[2].fd, spaces.data() + in_filler,
                                    std::min(spaces.size() - in_filler, spaces_left))
                            : write(fds[2].fd, input.data() + (written - streams.spaces_first),
                                    input_end - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      if ((n < 0 && errno != EAGAIN) || written == input_size) Close(std::exchange(fds[2].fd, -1));
    }
    if (!exited) exited = wait4(pid, &status, WNOHANG, &usage) == pid;
    if (!exited && std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << "the program did not end";
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
  }
  for (const struct pollfd& f : fds) Close(f.fd);
  if (exited && WIFEXITED(status)) result.status = WEXITSTATUS(status);
  if (exited && WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  result.peak_rss_kb = usage.ru_maxrss;
  return result;
}

// Run_Once, and once more when an emulator failed to start the program: status 1 with nothing
// written at all, which the program itself never ends with (every run writes its prompt, a report
// or a line of error). Wine does that about once in several thousand starts on a busy machine.
Process_Result Run_Program(const std::string& input, const Streams& streams = {}) {
  Process_Result result = Run_Once(input, streams);
  if (Emulated() && result.status == 1 && result.out.empty() && result.err.empty()) {
    std::cerr << "the emulator wrote nothing and ended with status 1: once more\n";
    result = Run_Once(input, streams);
  }
  return result;
}

using numwords::test::amount_prompt_line;
using numwords::test::date_prompt_line;
using numwords::test::not_digits_line;
using numwords::test::prompt_line;
using numwords::test::size_line;
using numwords::test::year_prompt_line;
using numwords::test::zero_line;

// The whole dialogue that reports a number with these blocks, or that refuses one with `line`.
std::string Reported(const std::string& russian_block, const std::string& english_block) {
  return prompt_line + numwords::test::Report(russian_block, english_block);
}

std::string Refused(const std::string& line) { return prompt_line + numwords::test::Refusal(line); }

const std::string report_1 = Reported(
    "по-русски: \n"
    "1 в десятичной системе.\n"
    "1 в восьмеричной системе.\n"
    "один в десятичной системе.\n"
    "один в восьмеричной системе.\n",
    "in english: \n"
    "1 in decimal system.\n"
    "1 in octal system.\n"
    "one in decimal system.\n"
    "one in octal system.\n");

const std::string report_7 = Reported(
    "по-русски: \n"
    "7 в десятичной системе.\n"
    "7 в восьмеричной системе.\n"
    "семь в десятичной системе.\n"
    "семь в восьмеричной системе.\n",
    "in english: \n"
    "7 in decimal system.\n"
    "7 in octal system.\n"
    "seven in decimal system.\n"
    "seven in octal system.\n");

const std::string report_largest = Reported(
    "по-русски: \n"
    "9999999999999 в десятичной системе.\n"
    "221411634517777 в восьмеричной системе.\n"
    "девять триллионов девятьсот девяносто девять миллиардов девятьсот девяносто девять "
    "миллионов девятьсот девяносто девять тысяч девятьсот девяносто девять "
    "в десятичной системе.\n"
    "двести двадцать один триллион четыреста одиннадцать миллиардов шестьсот тридцать "
    "четыре миллиона пятьсот семнадцать тысяч семьсот семьдесят семь "
    "в восьмеричной системе.\n",
    "in english: \n"
    "9999999999999 in decimal system.\n"
    "221411634517777 in octal system.\n"
    "nine trillion nine hundred ninety nine billion nine hundred ninety nine million "
    "nine hundred ninety nine thousand nine hundred ninety nine in decimal system.\n"
    "two hundred twenty one trillion four hundred eleven billion six hundred thirty four "
    "million five hundred seventeen thousand seven hundred seventy seven "
    "in octal system.\n");

const std::string report_25 = prompt_line + numwords::test::Report_Of_25();

TEST(End_To_End, DialogueOf25) {
  const Process_Result result = Run_Program("25\n");
  EXPECT_EQ(result.out, Redirected(report_25));
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
}

TEST(End_To_End, InputsAndTheirDialogues) {
  const struct {
    const char* name;
    std::string input;
    std::string out;
    int status;
  } cases[] = {
      {"smallest", "1\n", report_1, 0},
      {"first two-digit octal", "8\n",
       Reported("по-русски: \n"
                "8 в десятичной системе.\n"
                "10 в восьмеричной системе.\n"
                "восемь в десятичной системе.\n"
                "десять в восьмеричной системе.\n",
                "in english: \n"
                "8 in decimal system.\n"
                "10 in octal system.\n"
                "eight in decimal system.\n"
                "ten in octal system.\n"),
       0},
      {"first three-digit octal", "64\n",
       Reported("по-русски: \n"
                "64 в десятичной системе.\n"
                "100 в восьмеричной системе.\n"
                "шестьдесят четыре в десятичной системе.\n"
                "сто в восьмеричной системе.\n",
                "in english: \n"
                "64 in decimal system.\n"
                "100 in octal system.\n"
                "sixty four in decimal system.\n"
                "one hundred in octal system.\n"),
       0},
      {"largest", "9999999999999\n", report_largest, 0},
      {"leading blank and plus sign", " +25\n", report_25, 0},
      {"a byte-order mark before the number",
       "\xEF\xBB\xBF"
       "25\r\n",
       report_25, 0},
      {"a byte-order mark after an empty line",
       "\n\xEF\xBB\xBF"
       "25\n",
       Refused(not_digits_line), 1},
      {"no line end", "25", report_25, 0},
      {"one above the largest", "10000000000000\n", Refused(size_line), 1},
      {"zero", "0\n", Refused(zero_line), 1},
      {"negative", "-5\n", Refused(not_digits_line), 1},
      {"letters", "abc\n", Refused(not_digits_line), 1},
      {"empty line", "\n", Refused(not_digits_line), 1},
      {"no input at all", "", Refused(not_digits_line), 1},
      {"beyond 64 bits", "99999999999999999999\n", Refused(size_line), 1},
      {"below 64 bits", "-99999999999999999999\n", Refused(not_digits_line), 1},
      {"Windows line end", "25\r\n", report_25, 0},
      {"white space and lines before", "\t\n  25", report_25, 0},
      {"leading zeros", "0007\n", report_7, 0},
      {"plus zero", "+0\n", Refused(zero_line), 1},
      {"minus zero", "-0\n", Refused(zero_line), 1},
      {"two signs", "--5\n", Refused(not_digits_line), 1},
      {"mixed signs", "+-5\n", Refused(not_digits_line), 1},
      // The number is the whole line: anything on it but blanks refuses it, before its value
      // is looked at.
      {"letters after the digits", "12abc\n", Refused(not_digits_line), 1},
      {"a comma between digit groups", "1,000\n", Refused(not_digits_line), 1},
      {"blanks between digit groups", "1 000 000\n", Refused(not_digits_line), 1},
      {"a second number", "25 26\n", Refused(not_digits_line), 1},
      {"a fraction", "9999999999999.5\n", Refused(not_digits_line), 1},
      {"an exponent", "1e5\n", Refused(not_digits_line), 1},
      {"hexadecimal", "0x1A\n", Refused(not_digits_line), 1},
      {"a letter after zero", "0abc\n", Refused(not_digits_line), 1},
      {"a letter after 64 bits", "99999999999999999999x\n", Refused(not_digits_line), 1},
      {"NUL before the digits", std::string(1, '\0') + "25\n", Refused(not_digits_line), 1},
      {"NUL after the digits", "25" + std::string(1, '\0') + "\n", Refused(not_digits_line), 1},
      {"invalid UTF-8 before the digits",
       "\xff\xfe"
       "25\n",
       Refused(not_digits_line), 1},
      {"invalid UTF-8 after the digits", "25\xc3\x28\n", Refused(not_digits_line), 1},
      {"a plus sign", "+25\n", report_25, 0},
      {"leading zeros of 25", "0025\n", report_25, 0},
      {"blanks around the number", " 25 \n", report_25, 0},
      {"every kind of blank after the number", "25 \t\v\f\r\n", report_25, 0},
      {"lines after the number's line are not read", "25\nabc\n", report_25, 0},
      {"a refusal on a later line is not read", "0\n25\n", Refused(zero_line), 1},
      {"a million digits", std::string(1000000, '7') + "\n", Refused(size_line), 1},
  };
  for (const auto& c : cases) {
    const Process_Result result = Run_Program(c.input);
    EXPECT_EQ(result.out, Redirected(c.out)) << c.name;
    EXPECT_EQ(result.err, "") << c.name;
    EXPECT_EQ(result.status, c.status) << c.name;
  }
}

TEST(End_To_End, InputFromDevNull) {
  // Standard input that is not a terminal never waits for a key.
  const Process_Result result = Run_Program("", Streams{"/dev/null"});
  EXPECT_EQ(result.out, Redirected(Refused(not_digits_line)));
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 1);
}

Streams With_Arguments(std::vector<std::string> arguments) {
  Streams streams;
  streams.arguments = std::move(arguments);
  return streams;
}

// --help and --version write their text and end at once, whatever the input; an unknown option
// is refused with one line on standard error, nothing on standard output and status 2.
TEST(End_To_End, CommandLine) {
  const Process_Result help = Run_Program("25\n", With_Arguments({"--help"}));
  EXPECT_EQ(help.out.rfind(Redirected("Usage: numwords ["), 0), 0u) << help.out;
  EXPECT_EQ(help.out.find(Redirected(prompt_line)), std::string::npos) << help.out;
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(help.status, 0);

  const std::string version = Redirected(std::string("numwords ") + NUMWORDS_VERSION + "\n");
  const struct {
    std::vector<std::string> arguments;
    std::string out;
  } answered[] = {
      {{"-h"}, help.out},
      {{"--help", "--help"}, help.out},
      {{"--version", "--help"}, help.out},
      {{"25", "--help"}, help.out},
      {{"--version"}, version},
      {{"--version", "--version"}, version},
  };
  for (const auto& c : answered) {
    const Process_Result result = Run_Program("25\n", With_Arguments(c.arguments));
    EXPECT_EQ(result.out, c.out) << c.arguments.front();
    EXPECT_EQ(result.err, "") << c.arguments.front();
    EXPECT_EQ(result.status, 0) << c.arguments.front();
  }
  if (Emulated()) {
    EXPECT_EQ(Run_Program("", With_Arguments({"/?"})).out, help.out) << "/? on Windows";
  }

  // An unknown option is shown as it was typed, as a refused number is.
  const struct {
    std::vector<std::string> arguments;
    const char* named;
  } refused[] = {
      {{"--helpme"}, "--helpme"}, {{"-Z5"}, "-Z"},      {{"25", "-x"}, "-x"},
      {{"--help", "-vx"}, "-v"},  {{"-v", "--"}, "-v"}, {{"--число"}, "--число"},
      {{"--日本"}, "--日本"},
  };
  for (const auto& c : refused) {
    const Process_Result result = Run_Program("25\n", With_Arguments(c.arguments));
    EXPECT_EQ(result.out, "") << c.named;
    EXPECT_EQ(result.err,
              numwords::test::Redirected_Typed(std::string("numwords: unknown option '") + c.named +
                                               "'; see 'numwords --help'.\n"));
    EXPECT_EQ(result.status, 2) << c.named;
  }
  if (!Emulated()) {
    // Not an option on Linux: a number, refused as one.
    EXPECT_EQ(Run_Program("", With_Arguments({"/?"})).status, 1) << "/? on Linux";
  }
}

// What a run with numbers as arguments writes for each: the report without the dialogue's prompt
// and its empty line.
std::string Reports(const std::vector<std::string>& dialogues) {
  std::string text;
  const std::size_t before_report = std::string(prompt_line).size() + 1;
  for (const std::string& dialogue : dialogues) text += dialogue.substr(before_report);
  return text;
}

std::string Argument_Refused(const std::string& argument, const std::string& line) {
  return "numwords: '" + argument + "': " + line + "\n";
}

// Each argument is reported in order, with no prompt; a refused one gets its line on standard
// error and the others are still reported. Standard input is read only for "-": what it holds
// would change the output if it were.
TEST(End_To_End, NumbersAsArguments) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::string out;
    std::string err;
    int status;
  } cases[] = {
      {"one number", {"25"}, Reports({report_25}), "", 0},
      {"several numbers",
       {"1", "25", "9999999999999"},
       Reports({report_1, report_25, report_largest}),
       "",
       0},
      {"a refused number among accepted ones",
       {"1", "1,000", "25"},
       Reports({report_1, report_25}),
       Argument_Refused("1,000", not_digits_line),
       1},
      {"each refusal its own line",
       {"12abc", "0", "10000000000000"},
       "",
       Argument_Refused("12abc", not_digits_line) + Argument_Refused("0", zero_line) +
           Argument_Refused("10000000000000", size_line),
       1},
      {"blanks and a sign", {" +25 "}, Reports({report_25}), "", 0},
      {"a byte-order mark first",
       {"\xEF\xBB\xBF"
        "25"},
       Reports({report_25}),
       "",
       0},
      {"-- ends the options", {"--", "25"}, Reports({report_25}), "", 0},
      {"an option after --", {"--", "--help"}, "", Argument_Refused("--help", not_digits_line), 1},
      {"a negative number", {"-5"}, "", Argument_Refused("-5", not_digits_line), 1},
      {"a negative number after --", {"--", "-5"}, "", Argument_Refused("-5", not_digits_line), 1},
      {"an empty argument", {""}, "", Argument_Refused("", not_digits_line), 1},
      // Shown as it was typed, in the text's encoding: on Windows, the console's code page.
      {"a word in Cyrillic",
       {"25", "двадцать"},
       Reports({report_25}),
       Argument_Refused("двадцать", not_digits_line),
       1},
      // On Windows, '?' for each character that the code page lacks (CP866 has no kanji).
      {"characters the code page may lack",
       {"日本"},
       "",
       Argument_Refused("日本", not_digits_line),
       1},
      // Only '-' and a letter, or "--", begins an option, and "-" alone is standard input: a
      // script that passes on what it was given gets the number's refusal, whatever the first
      // character is.
      {"arguments that begin with a minus sign and are numbers",
       {"-1,000", "-5 ", "- 5", "-+5", "25"},
       Reports({report_25}),
       Argument_Refused("-1,000", not_digits_line) + Argument_Refused("-5 ", not_digits_line) +
           Argument_Refused("- 5", not_digits_line) + Argument_Refused("-+5", not_digits_line),
       1},
  };
  for (const auto& c : cases) {
    const Process_Result result = Run_Program("7\n", With_Arguments(c.arguments));
    EXPECT_EQ(result.out, Redirected(c.out)) << c.name;
    EXPECT_EQ(result.err, numwords::test::Redirected_Typed(c.err)) << c.name;
    EXPECT_EQ(result.status, c.status) << c.name;
  }
  // Letters beyond the Basic Multilingual Plane, which a Windows build takes as surrogate pairs:
  // U+10000 and U+1005C, whose low 16 bits alone are NUL and a backslash, shown as they are where
  // the output is UTF-8, which has them.
  const std::string& code_page = The_Program().code_page;
  if (code_page.empty() || code_page == "UTF-8") {
    const std::string beyond = "\xF0\x90\x80\x80\xF0\x90\x81\x9C";
    const Process_Result result = Run_Program("", With_Arguments({"25", beyond}));
    EXPECT_EQ(result.out, Redirected(Reports({report_25})));
    EXPECT_EQ(result.err, Redirected(Argument_Refused(beyond, not_digits_line)));
    EXPECT_EQ(result.status, 1);
  }
  // With no standard input at all.
  Streams no_input;
  no_input.stdin_path = "/dev/null";
  no_input.arguments = {"25"};
  EXPECT_EQ(Run_Program("", no_input).out, Redirected(Reports({report_25})));
}

// The reports go out as they are made: a run's memory does not grow with its count of numbers.
TEST(End_To_End, ManyNumbersInOneRunTakeNoMoreMemory) {
  if (Emulated()) GTEST_SKIP() << "an emulator's own memory would be measured too";
  const int count = 20000;
  std::vector<std::string> numbers;
  for (int i = 1; i <= count; ++i) numbers.push_back(std::to_string(i));
  const Process_Result one = Run_Program("", With_Arguments({"1"}));
  const Process_Result many = Run_Program("", With_Arguments(numbers));
  EXPECT_EQ(many.status, 0);
  EXPECT_EQ(many.err, "");
  EXPECT_EQ(std::count(many.out.begin(), many.out.end(), '\n'), 12 * count);
  EXPECT_NE(many.out.find("\n20000 in decimal system.\n", many.out.size() - one.out.size()),
            std::string::npos);
  // 20,000 reports make about 10 MB of text; the arguments themselves take about 300 kB.
  // AddressSanitizer keeps freed memory from use for a while, so there memory does grow.
  if (!address_sanitizer) {
    EXPECT_LT(many.peak_rss_kb - one.peak_rss_kb, 2 * 1024);
  }
}

// A read that fails is no wrong number: its reason goes to standard error, and no refusal is
// written.
TEST(End_To_End, DirectoryAsStandardInputIsAReadError) {
  if (Emulated()) GTEST_SKIP() << "a directory as standard input is a Linux build's case";
  const Process_Result result = Run_Program("", Streams{"/"});
  EXPECT_EQ(result.out, Redirected(prompt_line));
  EXPECT_EQ(result.err, "numwords: could not read standard input: Is a directory\n");
  EXPECT_EQ(result.status, 1);
}

// A system without the Windows-1251 converter: the dialogue says "Unknown error." as it says for
// every failure of its own, and the reason goes to standard error; English alone is written.
TEST(End_To_End, SetUpFailureSaysWhy) {
  if (Emulated()) GTEST_SKIP() << "iconv is the Linux build's converter";
  const std::string reason = "numwords: iconv_open UTF-8 -> CP1251: Invalid argument\n";
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::string out;
    std::string err;
  } cases[] = {
      {"the dialogue", {}, "Unknown error.\n", reason},
      {"numbers as arguments", {"25", "26"}, "", "numwords: Unknown error.\n" + reason},
      // English alone needs no Russian words, and so no converter.
      {"-l en", {"-l", "en", "25"}, numwords::test::english_block_25 + std::string("\n"), ""},
      {"-o -l en", {"-o", "-l", "en", "25"}, "twenty fifth\n", ""},
  };
  const numwords::test::Preloading without_iconv(NUMWORDS_WITHOUT_ICONV);
  for (const auto& c : cases) {
    const Process_Result result = Run_Program("25\n", With_Arguments(c.arguments));
    EXPECT_EQ(result.out, c.out) << c.name;
    EXPECT_EQ(result.err, c.err) << c.name;
    EXPECT_EQ(result.status, c.err.empty() ? 0 : 1) << c.name;
  }
}

TEST(End_To_End, LongInputIsReadInBoundedMemory) {
  Streams before, after;
  before.spaces_first = 100 << 20;
  after.spaces_after = 100 << 20;
  for (const auto& [name, streams] :
       {std::pair{"100 MB of spaces before", before}, std::pair{"100 MB of spaces after", after}}) {
    const Process_Result result = Run_Program("25", streams);
    EXPECT_EQ(result.out, Redirected(report_25)) << name;
    EXPECT_EQ(result.err, "") << name;
    EXPECT_EQ(result.status, 0) << name;
    // An emulator's own memory would be measured too.
    if (!Emulated()) {
      EXPECT_LT(result.peak_rss_kb, 64 * 1024) << name;
    }
  }
}

// Output that does not arrive is never a success, and the program still ends, saying why.
TEST(End_To_End, OutputThatCannotBeWrittenIsAFailure) {
  Streams to_full_device, closed, reader_gone, reader_gone_sigpipe_ignored;
  to_full_device.stdout_path = "/dev/full";
  closed.stdout_closed = true;
  reader_gone.stdout_reader_gone = true;
  reader_gone_sigpipe_ignored.stdout_reader_gone = true;
  reader_gone_sigpipe_ignored.sigpipe_ignored = true;
  // A write to a pipe without a reader raises SIGPIPE, which ends the process; Windows has no
  // such signal and reports the failed write instead, with a reason of its C run-time's, which
  // its versions word differently (Wine's: "Invalid argument").
  const bool sigpipe = !Emulated();
  const char* const pipe_reason = Emulated() ? nullptr : "Broken pipe";
  const struct {
    const char* name;
    Streams streams;
    bool ended_by_sigpipe;
    const char* reason;  // nullptr: any reason
  } cases[] = {
      {"full device", to_full_device, false, "No space left on device"},
      {"closed standard output", closed, false, "Bad file descriptor"},
      {"pipe closed by the reader", reader_gone, sigpipe, pipe_reason},
      {"pipe closed by the reader, SIGPIPE ignored", reader_gone_sigpipe_ignored, false,
       pipe_reason},
  };
  const std::string message = Redirected("numwords: could not write to standard output: ");
  // A report, a refusal, the usage text, and reports of arguments, the last with a refusal that
  // is never reached.
  const std::pair<const char*, std::vector<std::string>> runs[] = {
      {"25\n", {}}, {"0\n", {}}, {"", {"--help"}}, {"", {"25"}}, {"", {"25", "25", "abc"}}};
  for (const auto& c : cases) {
    for (const auto& [input, arguments] : runs) {
      std::string named;
      for (const std::string& argument : arguments) named += " " + argument;
      SCOPED_TRACE(std::string(c.name) + ", input " + input + named);
      Streams streams = c.streams;
      streams.arguments = arguments;
      const Process_Result result = Run_Program(input, streams);
      if (c.ended_by_sigpipe) {
        EXPECT_EQ(result.signal, SIGPIPE);
        EXPECT_EQ(result.err, "");
      } else {
        EXPECT_EQ(result.status, 1);
        if (c.reason) {
          EXPECT_EQ(result.err, message + Redirected(std::string(c.reason) + ".\n"));
        } else {
          EXPECT_EQ(result.err.rfind(message, 0), 0u) << result.err;
          EXPECT_GT(result.err.size(), message.size() + 3) << "no reason: " << result.err;
        }
      }
    }
  }
}

// Output that has failed ends the run with its write error alone: a read error met after it is
// not told, nor anything else.
TEST(End_To_End, AFailedOutputIsTheOnlyFailureTold) {
  if (Emulated()) GTEST_SKIP() << "a directory as standard input is a Linux build's case";
  Streams streams = With_Arguments({"-w", "25", "-"});
  streams.stdin_path = "/";
  streams.stdout_path = "/dev/full";
  const Process_Result result = Run_Program("", streams);
  EXPECT_EQ(result.err, "numwords: could not write to standard output: No space left on device.\n");
  EXPECT_EQ(result.status, 1);
}

// What the options ask, in each mode, byte for byte: one language's blocks, or the words of the
// decimal number alone, a line for each language.
TEST(End_To_End, ReportsAsTheOptionsAsk) {
  const std::string minus_sign = "\u2212";
  const std::string russian_words = "двадцать пять\n";
  const std::string russian = std::string(numwords::test::russian_block_25) + "\n";
  const std::string english = std::string(numwords::test::english_block_25) + "\n";
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    std::string out;
    int status;
  } cases[] = {
      {"-l ru", {"-l", "ru", "25"}, "", russian, 0},
      {"--language=en", {"--language=en", "25"}, "", english, 0},
      {"--language en, the last one", {"-l", "ru", "--language", "en", "25"}, "", english, 0},
      {"-lru", {"-lru", "25"}, "", russian, 0},
      {"--lang=EN, shortened and in capitals", {"--lang=EN", "25"}, "", english, 0},
      {"-l Ru --wor", {"-l", "Ru", "--wor", "25"}, "", russian_words, 0},
      {"-w", {"-w", "25"}, "", russian_words + "twenty five\n", 0},
      {"-w -l en, two numbers", {"-w", "-l", "en", "25", "8"}, "", "twenty five\neight\n", 0},
      {"-wl en", {"-wl", "en", "25"}, "", "twenty five\n", 0},
      {"--words -l ru", {"--words", "-l", "ru", "25"}, "", russian_words, 0},
      {"-", {"-"}, "25\n", Reports({report_25}), 0},
      {"- -l ru", {"-l", "ru", "-"}, "25\n25\n", russian + russian, 0},
      {"-w -", {"-w", "-"}, "25\n", russian_words + "twenty five\n", 0},
      {"the dialogue, -w -l en",
       {"-w", "-l", "en"},
       "25\n",
       prompt_line + std::string("\ntwenty five\n"),
       0},
      {"the dialogue, -l ru", {"-l", "ru"}, "25\n", prompt_line + std::string("\n") + russian, 0},
      {"the dialogue, -w, a refusal", {"-w"}, "0x\n", Refused(not_digits_line), 1},
      {"the dialogue, -w, zero",
       {"-w", "-l", "en"},
       "0\n",
       prompt_line + std::string("\nzero\n"),
       0},
      // The forms of the words alone: gender and case shape the Russian words only.
      {"-o -g n -l ru", {"-o", "-g", "n", "-l", "ru", "25"}, "", "двадцать пятое\n", 0},
      {"-g f -l ru, the cardinal's gender",
       {"-g", "f", "-l", "ru", "21"},
       "",
       "двадцать одна\n",
       0},
      {"-g n -l ru", {"-g", "n", "-l", "ru", "1", "2"}, "", "одно\nдва\n", 0},
      {"-o, two numbers",
       {"-o", "21", "1000"},
       "",
       "двадцать первый\ntwenty first\nтысячный\none thousandth\n",
       0},
      {"-g ж -c род, Russian names",
       {"-g", "ж", "-c", "род", "21"},
       "",
       "двадцати одной\ntwenty one\n",
       0},
      {"--ordinal --gender=plural --case=prepositional -",
       {"--ordinal", "--gender=plural", "--case=prepositional", "-"},
       "1990\n\n",
       "одна тысяча девятьсот девяностых\none thousand nine hundred ninetieth\n\n\n",
       0},
      {"the dialogue, -o -l en",
       {"-o", "-l", "en"},
       "3\n",
       prompt_line + std::string("\nthird\n"),
       0},
      {"the dialogue, -c ins -l ru",
       {"-c", "ins", "-l", "ru"},
       "2000000\n",
       prompt_line + std::string("\nдвумя миллионами\n"),
       0},
      // Amounts of money, as payment documents write them.
      {"-a",
       {"-a", "1234.56"},
       "",
       "Одна тысяча двести тридцать четыре рубля 56 копеек\n"
       "One thousand two hundred thirty four rubles and 56 kopecks\n",
       0},
      {"--amount -c gen -l ru, grouped",
       {"--amount", "-c", "gen", "-l", "ru", "21 000,00"},
       "",
       "двадцати одной тысячи рублей 00 копеек\n",
       0},
      {"--currency=Uah -c acc",
       {"--currency=Uah", "-c", "acc", "1,21"},
       "",
       "одну гривну 21 копейку\nOne hryvnia and 21 kopiykas\n",
       0},
      {"--currency usd --minor=words --hyphens -l en",
       {"--currency", "usd", "--minor=words", "--hyphens", "-l", "en", "34.21", "0"},
       "",
       "Thirty-four dollars and twenty-one cents\nZero dollars and zero cents\n",
       0},
      {"--minor words, --currency kzt",
       {"--minor", "words", "--currency", "KZT", "-l", "ru", "2.02"},
       "",
       "Два тенге два тиына\n",
       0},
      {"--yo --minor=words -c ins -l ru",
       {"--yo", "--minor=words", "-c", "ins", "-l", "ru", "1.03", "22.21"},
       "",
       "одним рублём тремя копейками\nдвадцатью двумя рублями двадцатью одной копейкой\n",
       0},
      {"--currency=usd -c dat",
       {"--currency=usd", "-c", "dat", "-l", "ru", "2.21", "1000"},
       "",
       "двум долларам 21 центу\nодной тысяче долларов 00 центов\n",
       0},
      {"--currency=kzt --minor=words -c pre",
       {"--currency=kzt", "--minor=words", "-c", "pre", "-l", "ru", "21.01"},
       "",
       "двадцати одном тенге одном тиыне\n",
       0},
      {"-a -, a line each, CRLF",
       {"-a", "-l", "en", "-"},
       "1'234'567.89\r\n\n0,5\r\n",
       "One million two hundred thirty four thousand five hundred sixty seven rubles and 89 "
       "kopecks\n\nZero rubles and 50 kopecks\n",
       0},
      {"the dialogue, -a -l ru",
       {"-a", "-l", "ru"},
       "\n  1 000 000,01\n",
       amount_prompt_line + std::string("\nОдин миллион рублей 01 копейка\n"),
       0},
      // Zero, negative numbers and grouped digits in the words alone.
      {"-w: zero, signs, grouped digits",
       {"-w", "-l", "ru", "0", "-5", minus_sign + "21", "+7", "21 000", "1,000,000", "1\u00a0000"},
       "",
       "ноль\nминус пять\nминус двадцать один\nсемь\nдвадцать одна тысяча\nодин миллион\n"
       "одна тысяча\n",
       0},
      {"-w -l en: zero and minus",
       {"-w", "-l", "en", "0", "-9999999999999"},
       "",
       "zero\nminus nine trillion nine hundred ninety nine billion nine hundred ninety nine "
       "million "
       "nine hundred ninety nine thousand nine hundred ninety nine\n",
       0},
      {"-o: zero and minus",
       {"-o", "0", "-1"},
       "",
       "нулевой\nzeroth\nминус первый\nminus first\n",
       0},
      {"-g f -c gen -l ru: minus",
       {"-g", "f", "-c", "gen", "-l", "ru", "-21"},
       "",
       "минус двадцати одной\n",
       0},
      // Dates and years.
      {"--date",
       {"--date", "2026-12-21", "1.1.2027", "2026"},
       "",
       "двадцать первое декабря две тысячи двадцать шестого года\n"
       "December twenty first, twenty twenty six\n"
       "первое января две тысячи двадцать седьмого года\n"
       "January first, twenty twenty seven\n"
       "две тысячи двадцать шестой год\n"
       "twenty twenty six\n",
       0},
      {"--date -c gen -l ru",
       {"--date", "-c", "gen", "-l", "ru", "21.12.2026"},
       "",
       "двадцать первого декабря две тысячи двадцать шестого года\n",
       0},
      {"--year",
       {"--year", "-c", "pre", "1990", "2005"},
       "",
       "одна тысяча девятьсот девяностом году\nnineteen ninety\n"
       "две тысячи пятом году\ntwo thousand five\n",
       0},
      {"--year --literary --hyphens",
       {"--year", "--literary", "--hyphens", "1999"},
       "",
       "тысяча девятьсот девяносто девятый год\nnineteen ninety-nine\n",
       0},
      {"--year -l en: the first years of a thousand are its cardinal",
       {"--year", "-l", "en", "1001", "3005", "9009", "1010"},
       "",
       "one thousand one\nthree thousand five\nnine thousand nine\nten ten\n",
       0},
      {"--date -l en -: the first years of a thousand are its cardinal",
       {"--date", "-l", "en", "-"},
       "1001-01-01\n31.12.3005\n",
       "January first, one thousand one\nDecember thirty first, three thousand five\n",
       0},
      {"the dialogue, --date -l en",
       {"--date", "-l", "en"},
       "2024-02-29\n",
       date_prompt_line + std::string("\nFebruary twenty ninth, twenty twenty four\n"),
       0},
      // Russian as books and speech write it, and the animate accusative.
      {"--literary", {"--literary", "-l", "ru", "1000", "1001"}, "", "тысяча\nтысяча один\n", 0},
      {"--literary -o -c pre",
       {"--literary", "-o", "-c", "pre", "-l", "ru", "1990"},
       "",
       "тысяча девятьсот девяностом\n",
       0},
      {"--literary -a",
       {"--literary", "-a", "-l", "ru", "1000"},
       "",
       "Тысяча рублей 00 копеек\n",
       0},
      {"--yo",
       {"--yo", "-c", "gen", "-l", "ru", "34", "300"},
       "",
       "тридцати четырёх\nтрёхсот\n",
       0},
      {"--yo -o",
       {"--yo", "-o", "-l", "ru", "4", "23000"},
       "",
       "четвёртый\nдвадцатитрёхтысячный\n",
       0},
      {"--animate -c acc",
       {"--animate", "-c", "acc", "-l", "ru", "21", "2", "22"},
       "",
       "двадцать одного\nдвух\nдвадцать два\n",
       0},
      {"--animate -c acc -o",
       {"--animate", "-c", "acc", "-o", "-l", "ru", "1"},
       "",
       "первого\n",
       0},
      // The English compounds hyphenated in every mode of the words alone, never in the report.
      {"--hyphens",
       {"--hyphens", "-l", "en", "21", "134000"},
       "",
       "twenty-one\none hundred thirty-four thousand\n",
       0},
      {"--hyphens -o",
       {"--hyphens", "-o", "-l", "en", "21", "99000"},
       "",
       "twenty-first\nninety-nine thousandth\n",
       0},
  };
  for (const auto& c : cases) {
    const Process_Result result = Run_Program(c.input, With_Arguments(c.arguments));
    EXPECT_EQ(result.out, Redirected(c.out)) << c.name;
    EXPECT_EQ(result.err, "") << c.name;
    EXPECT_EQ(result.status, c.status) << c.name;
  }
}

std::string Line_Refused(int number, const std::string& text, const std::string& line) {
  return "numwords: line " + std::to_string(number) + ": '" + text + "': " + line + "\n";
}

// Dates and years from every source, each line and argument with its line of words for each
// language: a blank line of "-" an empty line, a refused one an empty line and its message; the
// dialogue after empty lines; the date's and the year's numerals inanimate in the animate
// accusative.
TEST(End_To_End, DatesAndYearsFromEverySource) {
  const std::string date_ru = "двадцать первое декабря две тысячи двадцать шестого года\n";
  const std::string date_en = "December twenty first, twenty twenty six\n";
  const std::string january_ru = "первое января две тысячи двадцать шестого года\n";
  const std::string january_en = "January first, twenty twenty six\n";
  const std::string year_ru = "одна тысяча девятьсот девяностый год\n";
  const std::string year_en = "nineteen ninety\n";
  const std::string year_1990 = year_ru + year_en;
  const std::string year_2026 = "две тысячи двадцать шестой год\n";
  const std::string dates = "2026-12-21\n\n2026-01-01\n";
  const std::string not_a_date = numwords::not_a_date_message;
  const std::string not_a_year = numwords::not_a_year_message;
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    std::string out;
    std::string err;
    int status;
  } cases[] = {
      {"--date -: a blank line",
       {"--date", "-"},
       dates,
       date_ru + date_en + "\n\n" + january_ru + january_en,
       "",
       0},
      {"--date - -l ru: a blank line",
       {"--date", "-l", "ru", "-"},
       dates,
       date_ru + "\n" + january_ru,
       "",
       0},
      {"--date - -l en: a blank line",
       {"--date", "-l", "en", "-"},
       dates,
       date_en + "\n" + january_en,
       "",
       0},
      {"--date, the dialogue after an empty line",
       {"--date", "-l", "ru"},
       "\n21.12.2026\n",
       date_prompt_line + ("\n" + date_ru),
       "",
       0},
      {"--date, the dialogue after empty lines of blanks",
       {"--date"},
       "\n \t\n2026-12-21\n",
       date_prompt_line + ("\n" + date_ru + date_en),
       "",
       0},
      {"--date, the dialogue, text after slashes",
       {"--date"},
       "12/21/2026 x\n",
       date_prompt_line + not_a_date + "\n",
       "",
       1},
      {"--date, an argument, text after slashes",
       {"--date", "12/21/2026 x"},
       "",
       "\n\n",
       Argument_Refused("12/21/2026 x", not_a_date),
       1},
      {"--date -, lines of slashes with text after them and without",
       {"--date", "-"},
       "12/21/2026 x\n12/21/2026 \n",
       "\n\n\n\n",
       Line_Refused(1, "12/21/2026 x", not_a_date) +
           Line_Refused(2, "12/21/2026 ", numwords::slashed_date_message),
       1},
      {"--year, both languages and grouped digits",
       {"--year", "1990", "1 990", "1,990", "1'990", "1\u00a0990", "1\u202f990"},
       "",
       year_1990 + year_1990 + year_1990 + year_1990 + year_1990 + year_1990,
       "",
       0},
      {"--year, an argument with a line feed",
       {"--year", "1990\n"},
       "",
       "\n\n",
       Argument_Refused("1990\\x0a", not_a_year),
       1},
      {"--year, no year and no number",
       {"--year", "-l", "en", "0", "10000", "-5", "1 99"},
       "",
       "\n\n\n\n",
       Argument_Refused("0", not_a_year) + Argument_Refused("10000", not_a_year) +
           Argument_Refused("-5", not_a_year) + Argument_Refused("1 99", not_digits_line),
       1},
      {"--year -: grouped digits and a blank line",
       {"--year", "-l", "ru", "-"},
       "1 990\n\n9 999 999\n",
       year_ru + "\n\n",
       Line_Refused(3, "9 999 999", not_a_year),
       1},
      {"--year, the dialogue",
       {"--year", "-l", "en"},
       "\n1'990\n",
       year_prompt_line + ("\n" + year_en),
       "",
       0},
      {"--date --animate -c acc",
       {"--date", "--animate", "-c", "acc", "2026-12-21", "2026"},
       "",
       date_ru + date_en + year_2026 + "twenty twenty six\n",
       "",
       0},
      {"--year --animate -c acc",
       {"--year", "--animate", "-c", "acc", "-l", "ru", "2026"},
       "",
       year_2026,
       "",
       0},
  };
  for (const auto& c : cases) {
    const Process_Result result = Run_Program(c.input, With_Arguments(c.arguments));
    EXPECT_EQ(result.out, Redirected(c.out)) << c.name;
    EXPECT_EQ(result.err, Redirected(c.err)) << c.name;
    EXPECT_EQ(result.status, c.status) << c.name;
  }
}

bool Locale_Exists(const char* name);

// A year's digits grouped by the locale's one byte of a no-break space: 0xA0 in CP1251, 0x9A in
// KOI8-R. The other set's byte is a character there, and no separator.
TEST(End_To_End, AYearGroupedByTheLocalesNoBreakSpace) {
  if (Emulated()) GTEST_SKIP() << "a Windows build takes its code pages from Windows";
  const struct {
    const char* locale;
    const char* written;  // iconv's name for its character set
    const char* no_break_space;
    const char* other;  // a letter or a sign there
  } rows[] = {
      {"ru_RU.CP1251", "CP1251", "\xa0", "\x9a"},
      {"ru_RU.KOI8-R", "KOI8-R", "\x9a", "\xa0"},
  };
  int tried = 0;
  for (const auto& row : rows) {
    if (!Locale_Exists(row.locale)) {
      std::cout << "the locale " << row.locale << " is missing: scripts/install-test-locales\n";
      continue;
    }
    ++tried;
    SCOPED_TRACE(row.locale);
    const numwords::test::Environment_Setting locale("LC_ALL", row.locale);
    const Process_Result grouped =
        Run_Program("", With_Arguments({"--year", std::string("1") + row.no_break_space + "990"}));
    std::string out;
    EXPECT_TRUE(numwords::test::Convert(grouped.out, "UTF-8", out, row.written)) << grouped.out;
    EXPECT_EQ(out, "одна тысяча девятьсот девяностый год\nnineteen ninety\n");
    EXPECT_EQ(grouped.err, "");
    EXPECT_EQ(grouped.status, 0);
    const std::string other = std::string("1") + row.other + "990";
    const Process_Result refused = Run_Program("", With_Arguments({"--year", other}));
    EXPECT_EQ(refused.out, "\n\n");
    EXPECT_EQ(refused.err, Argument_Refused(other, not_digits_line));
    EXPECT_EQ(refused.status, 1);
  }
  if (tried == 0) GTEST_SKIP() << "neither locale is here: scripts/install-test-locales";
}

// Standard input's numbers, one a line, with "-": blank lines skipped, a refused line named by
// its number and shown cut at 80 bytes, the last line without its line end, CRLF line ends, "-"
// among numbers and twice, and "-" after "--", which is a number.
TEST(End_To_End, NumbersFromStandardInput) {
  const std::string long_line(120, '9');
  const std::string no_sign = "an amount has no sign; write it without one.";
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    std::string out;
    std::string err;
  } cases[] = {
      {"blank lines", {"-w", "-l", "en", "-"}, "\n1\n \t\n\n2\n", "\none\n\n\ntwo\n", ""},
      {"the reports refuse zero, negatives and grouped digits, as the dialogue does",
       {"-l", "en", "0", "-"},
       "-5\n21 000\n",
       "",
       Argument_Refused("0", zero_line) + Line_Refused(1, "-5", not_digits_line) +
           Line_Refused(2, "21 000", not_digits_line)},
      {"refused dates, each with its line",
       {"--date", "-l", "en", "12/21/2026", "-"},
       "2026-02-30\nx\n2026-12-21\n",
       "\n\n\nDecember twenty first, twenty twenty six\n",
       Argument_Refused("12/21/2026", numwords::slashed_date_message) +
           Line_Refused(1, "2026-02-30", numwords::no_such_day_message) +
           Line_Refused(2, "x", numwords::not_a_date_message)},
      {"a refused argument keeps its line too",
       {"-w", "-l", "ru", "5", "abc", "7"},
       "",
       "пять\n\nсемь\n",
       Argument_Refused("abc", not_digits_line)},
      {"refused amounts, each with its line",
       {"-a", "-l", "ru", "1,234", "-", "7"},
       "abc\n12.5\n1.005\n99999999999999\n1,2345\n",
       "\n\nДвенадцать рублей 50 копеек\n\n\n\nСемь рублей 00 копеек\n",
       Argument_Refused("1,234", numwords::ambiguous_amount_message) +
           Line_Refused(1, "abc", numwords::not_an_amount_message) +
           Line_Refused(3, "1.005", numwords::ambiguous_amount_message) +
           Line_Refused(4, "99999999999999", numwords::amount_above_message) +
           Line_Refused(5, "1,2345", numwords::amount_decimals_message)},
      // (The minus sign U+2212, which a console's code page may lack, is the grammar's test's.)
      {"signed amounts, each with its line",
       {"-a", "-l", "ru", "-5", "-", "+7"},
       "-12,50\n+1 234\n-\n8\n",
       "\n\n\n\nВосемь рублей 00 копеек\n\n",
       Argument_Refused("-5", no_sign) + Line_Refused(1, "-12,50", no_sign) +
           Line_Refused(2, "+1 234", no_sign) +
           Line_Refused(3, "-", numwords::not_an_amount_message) + Argument_Refused("+7", no_sign)},
      {"refused lines",
       {"-w", "-l", "en", "-"},
       "1\n0x\n\nabc\n" + long_line + "\n3\n",
       "one\n\n\n\n\nthree\n",
       Line_Refused(2, "0x", not_digits_line) + Line_Refused(4, "abc", not_digits_line) +
           Line_Refused(5, std::string(80, '9') + "...", size_line)},
      {"no line end at the end", {"-w", "-l", "en", "-"}, "1\n2", "one\ntwo\n", ""},
      {"CRLF line ends",
       {"-w", "-l", "en", "-"},
       "1\r\n2 \r\nx\r\n",
       "one\ntwo\n\n",
       Line_Refused(3, "x", not_digits_line)},
      {"a byte-order mark, as Notepad writes it",
       {"-w", "-l", "en", "-"},
       "\xEF\xBB\xBF"
       "25\r\n8\r\n",
       "twenty five\neight\n",
       ""},
      {"the reports: lines without a number give nothing",
       {"-"},
       "\n25\nx\n",
       Reports({report_25}),
       Line_Refused(3, "x", not_digits_line)},
      {"the words in both languages, a line each for every line",
       {"-w", "-"},
       "\nx\n25\n",
       "\n\n\n\nдвадцать пять\ntwenty five\n",
       Line_Refused(2, "x", not_digits_line)},
      {"among numbers", {"-w", "-l", "en", "1", "-", "3"}, "2\n", "one\ntwo\nthree\n", ""},
      {"twice", {"-w", "-l", "en", "-", "-"}, "1\n", "one\n", ""},
      {"after --, a number",
       {"-w", "--", "-"},
       "1\n",
       "\n\n",
       Argument_Refused("-", not_digits_line)},
  };
  for (const auto& c : cases) {
    const Process_Result result = Run_Program(c.input, With_Arguments(c.arguments));
    EXPECT_EQ(result.out, Redirected(c.out)) << c.name;
    EXPECT_EQ(result.err, Redirected(c.err)) << c.name;
    EXPECT_EQ(result.status, c.err.empty() ? 0 : 1) << c.name;
  }
}

// A read that fails part way: the reports of the lines before it are written, then the read
// error's line, and the run fails.
TEST(End_To_End, ReadThatFailsPartWayThroughStandardInputsNumbers) {
  if (Emulated()) GTEST_SKIP() << "a socket as standard input is a Linux build's case";
  Streams streams = With_Arguments({"-w", "-l", "en", "-"});
  streams.input_then_reset = true;
  // The third line's end never came: what came of it is no number, right or wrong.
  const Process_Result result = Run_Program("1\n2\n3", streams);
  EXPECT_EQ(result.out, "one\ntwo\n");
  EXPECT_EQ(result.err, "numwords: could not read standard input: Connection reset by peer\n");
  EXPECT_EQ(result.status, 1);
}

// Each kind of operand, chosen by the options that ask for it: the report's number, the words
// alone, an amount, a date and a year. -w goes with each of the others, which take its place;
// two of -a (or an option that implies it), --date and --year are refused, in either order, and
// so are the forms that a kind has not, the first pair in a fixed order named. A refusal reads
// and writes nothing: no prompt, though there is no operand.
TEST(End_To_End, EachKindOfOperandAndTheOptionsThatChooseIt) {
  const std::string year_1990 = "одна тысяча девятьсот девяностый год\nnineteen ninety\n";
  const std::string year_5 = "пятый год\nfive\n";
  const std::string date =
      "двадцать первое декабря две тысячи двадцать шестого года\n"
      "December twenty first, twenty twenty six\n";
  const std::string amount =
      "Одна тысяча двести тридцать четыре рубля 56 копеек\n"
      "One thousand two hundred thirty four rubles and 56 kopecks\n";
  const std::string choose_one = "numwords: choose one of -a, --date and --year.\n";
  const std::string amount_ordinal = "numwords: an amount has no ordinal; leave out -o.\n";
  const std::string amount_gender =
      "numwords: an amount takes its gender from its currency; leave out -g.\n";
  const std::string date_ordinal = "numwords: a date is already ordinal; leave out -o.\n";
  const std::string date_gender =
      "numwords: a date takes its genders from its words; leave out -g.\n";
  const std::string animate_case = "numwords: --animate is for the accusative; add -c acc.\n";
  const std::string money_animate = "numwords: money is not animate; leave out --animate.\n";
  const struct {
    std::vector<std::string> arguments;
    std::string input;
    std::string out;
    std::string err;
    int status;
  } cases[] = {
      // Each kind alone: 5 is a year, and no date; 1234.56 an amount, or a decimal fraction.
      {{"25"}, "", Reports({report_25}), "", 0},
      {{"-w", "25"}, "", "двадцать пять\ntwenty five\n", "", 0},
      {{"-a", "1234.56"}, "", amount, "", 0},
      {{"--date", "2026-12-21"}, "", date, "", 0},
      {{"--year", "1990", "5"}, "", year_1990 + year_5, "", 0},
      {{"--date", "5"},
       "",
       "\n\n",
       "numwords: '5': not a date; write 2026-12-21 or 21.12.2026.\n",
       1},
      {{"-w", "1234.56"},
       "",
       "одна тысяча двести тридцать четыре целых пятьдесят шесть сотых\n"
       "one thousand two hundred thirty four point five six\n",
       "",
       0},
      // -w and another kind: the other one.
      {{"-w", "-a", "1234.56"}, "", amount, "", 0},
      {{"-a", "-w", "1234.56"}, "", amount, "", 0},
      {{"-w", "--date", "2026-12-21"}, "", date, "", 0},
      {{"--date", "-w", "2026-12-21"}, "", date, "", 0},
      {{"-w", "--year", "1990", "5"}, "", year_1990 + year_5, "", 0},
      {{"--year", "-w", "1990", "5"}, "", year_1990 + year_5, "", 0},
      // Two of the kinds of their own.
      {{"-a", "--date", "2026"}, "", "", choose_one, 2},
      {{"--date", "-a", "2026"}, "", "", choose_one, 2},
      {{"-a", "--year", "1990"}, "", "", choose_one, 2},
      {{"--year", "-a", "1990"}, "", "", choose_one, 2},
      {{"--date", "--year", "1990"}, "", "", choose_one, 2},
      {{"--year", "--date", "1990"}, "", "", choose_one, 2},
      {{"--date", "--year"}, "1990\n", "", choose_one, 2},
      {{"--currency=usd", "--date", "2026"}, "", "", choose_one, 2},
      {{"--date", "--currency=usd", "2026"}, "", "", choose_one, 2},
      {{"--minor=words", "--year", "1990"}, "", "", choose_one, 2},
      {{"--year", "--minor=words"}, "1990\n", "", choose_one, 2},
      // The forms a date and a year have not; -g m names the gender too, the default though it is.
      {{"--year", "-o", "1990"}, "", "", date_ordinal, 2},
      {{"-o", "--year"}, "1990\n", "", date_ordinal, 2},
      {{"--year", "-g", "f", "1990"}, "", "", date_gender, 2},
      {{"--date", "-g", "m", "2026"}, "", "", date_gender, 2},
      {{"--year", "-g", "pl", "1990"}, "", "", date_gender, 2},
      // A date's nouns are inanimate, and so is its accusative; money is refused the animate one.
      {{"--date", "--animate", "-c", "acc", "2026-12-21"}, "", date, "", 0},
      {{"--year", "--animate", "-c", "acc", "1990"}, "", year_1990, "", 0},
      {{"-a", "--animate", "-c", "acc", "1234.56"}, "", "", money_animate, 2},
      {{"--currency=eur", "-c", "acc", "--animate", "1"}, "", "", money_animate, 2},
      // Each refusal before the next in their order.
      {{"-a", "-g", "f", "-o", "1"}, "", "", amount_ordinal, 2},
      {{"-a", "--date", "-o", "1"}, "", "", amount_ordinal, 2},
      {{"--date", "-g", "f", "-a", "1"}, "", "", amount_gender, 2},
      {{"-a", "-g", "pl", "1"}, "", "", amount_gender, 2},
      {{"--date", "--year", "-o", "-g", "f", "1"}, "", "", choose_one, 2},
      {{"--date", "-g", "f", "-o", "1"}, "", "", date_ordinal, 2},
      {{"--animate", "--year", "-g", "f", "1"}, "", "", date_gender, 2},
      {{"--date", "--animate", "1"}, "", "", animate_case, 2},
      {{"--animate", "-a", "1"}, "", "", animate_case, 2},
      {{"-g", "pl", "--animate", "1"}, "", "", animate_case, 2},
      {{"-g", "pl", "--animate", "-c", "acc", "1"},
       "",
       "",
       "numwords: gender 'pl' is only for ordinals; add -o.\n",
       2},
      // In the dialogue too.
      {{"--year", "-l", "en"},
       "1990\n",
       year_prompt_line + std::string("\nnineteen ninety\n"),
       "",
       0},
      {{"--year", "-l", "ru"},
       "\n5\n1990\n",
       year_prompt_line + std::string("\nпятый год\n"),
       "",
       0},
      {{"-w", "--year", "-l", "en"},
       "10000\n",
       year_prompt_line + std::string("not a year; write a year from 1 to 9999.\n"),
       "",
       1},
      {{"-a", "-w", "-l", "en"},
       "1234.56\n",
       amount_prompt_line +
           std::string("\nOne thousand two hundred thirty four rubles and 56 kopecks\n"),
       "",
       0},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const std::string& argument : c.arguments) shown += " " + argument;
    const Process_Result result = Run_Program(c.input, With_Arguments(c.arguments));
    EXPECT_EQ(result.out, Redirected(c.out)) << shown;
    EXPECT_EQ(result.err, Redirected(c.err)) << shown;
    EXPECT_EQ(result.status, c.status) << shown;
  }
}

// The animate accusative of zero, hand-checked against Russian grammar: the ordinal нулевой
// declines as an adjective, whose animate accusative is the genitive in the masculine and the
// plural ("вижу нулевого игрока", "нулевых игроков") and the inanimate one in the feminine and
// the neuter ("нулевую", "нулевое"); the cardinal ноль is a noun of its own, which stays "ноль".
TEST(End_To_End, TheAnimateAccusativeOfZero) {
  const struct {
    std::vector<std::string> arguments;
    std::string out;
  } cases[] = {
      {{"-o", "--animate", "-c", "acc", "0"}, "нулевого\nzeroth\n"},
      {{"-o", "-g", "f", "--animate", "-c", "acc", "0"}, "нулевую\nzeroth\n"},
      {{"-o", "-g", "n", "--animate", "-c", "acc", "0"}, "нулевое\nzeroth\n"},
      {{"-o", "-g", "pl", "--animate", "-c", "acc", "0"}, "нулевых\nzeroth\n"},
      {{"--animate", "-c", "acc", "0"}, "ноль\nzero\n"},
      // Of an inanimate noun, the accusative of the masculine and the plural is the nominative.
      {{"-o", "-c", "acc", "-l", "ru", "0"}, "нулевой\n"},
      {{"-o", "-g", "pl", "-c", "acc", "-l", "ru", "0"}, "нулевые\n"},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const std::string& argument : c.arguments) shown += " " + argument;
    const Process_Result result = Run_Program("", With_Arguments(c.arguments));
    EXPECT_EQ(result.out, Redirected(c.out)) << shown;
    EXPECT_EQ(result.err, "") << shown;
    EXPECT_EQ(result.status, 0) << shown;
  }
}

// Whether the system has the locale `name`; defined with the locale tests below.
bool Locale_Exists(const char* name);

// A locale and iconv's name for its character set.
struct Locale_Set {
  const char* name;  // of the test
  const char* locale;
  const char* character_set;
};

void PrintTo(const Locale_Set& c, std::ostream* out) { *out << c.locale; }

class End_To_End_Refused_Value : public testing::TestWithParam<Locale_Set> {};

// A refused value of -g or -c, and the plural refused without -o, in a KOI8-R and a CP1251
// locale: the value is quoted as it was typed, in the locale's bytes, and the Russian names that
// follow it are in that character set too.
TEST_P(End_To_End_Refused_Value, QuotedInTheLocalesCharacterSet) {
  const Locale_Set& set = GetParam();
  if (Emulated()) GTEST_SKIP() << "a Windows build takes its code pages from Windows";
  if (!Locale_Exists(set.locale)) {
    GTEST_SKIP() << "the locale " << set.locale << " is missing: scripts/install-test-locales";
  }
  const numwords::test::Environment_Setting setting("LC_ALL", set.locale);
  const auto in_set = [&set](const std::string& utf8) {
    std::string converted;
    EXPECT_TRUE(numwords::test::Convert(utf8, set.character_set, converted)) << utf8;
    return converted;
  };
  const std::string genders = "; use m, f, n or pl, or м, ж, с or мн.\n";
  const struct {
    std::vector<std::string> arguments;
    std::string err;  // in UTF-8
  } cases[] = {
      {{"-g", in_set("жк"), "25"}, "numwords: unknown gender 'жк'" + genders},
      {{"-g", in_set("ЖЁН"), "25"}, "numwords: unknown gender 'ЖЁН'" + genders},
      {{"-c", in_set("ПРЯ"), "25"},
       "numwords: unknown case 'ПРЯ'; use nom, gen, dat, acc, ins or pre, or им, род, дат, вин, "
       "тв or пр.\n"},
      {{"-l", "ru", "-g", in_set("мн"), "25"},
       "numwords: gender 'мн' is only for ordinals; add -o.\n"},
      {{"--gender=" + in_set("МНОЖ"), "25"},
       "numwords: gender 'МНОЖ' is only for ordinals; add -o.\n"},
  };
  for (const auto& c : cases) {
    const Process_Result result = Run_Program("", With_Arguments(c.arguments));
    EXPECT_EQ(result.out, "") << c.err;
    EXPECT_EQ(result.err, in_set(c.err)) << c.err;
    EXPECT_EQ(result.status, 2) << c.err;
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, End_To_End_Refused_Value,
                         testing::Values(Locale_Set{"KOI8_R", "ru_RU.KOI8-R", "KOI8-R"},
                                         Locale_Set{"CP1251", "ru_RU.CP1251", "CP1251"}),
                         [](const testing::TestParamInfo<Locale_Set>& row) {
                           return std::string(row.param.name);
                         });

// A wrong option is refused with one line and status 2, before anything is read or written.
TEST(End_To_End, WrongOptionsOfTheReport) {
  const struct {
    std::vector<std::string> arguments;
    std::string err;
  } cases[] = {
      {{"-l", "xx", "25"}, "numwords: unknown language 'xx'; use ru or en.\n"},
      {{"--language=xx", "-"}, "numwords: unknown language 'xx'; use ru or en.\n"},
      {{"25", "-l"}, "numwords: option '-l' needs a language; use ru or en.\n"},
      {{"--words=x"}, "numwords: option '--words' takes no value; see 'numwords --help'.\n"},
      {{"-wx"}, "numwords: unknown option '-x'; see 'numwords --help'.\n"},
      {{"-x", "-y"}, "numwords: unknown option '-x'; see 'numwords --help'.\n"},
      {{"--d", "2026-12-21"}, "numwords: unknown option '--d'; see 'numwords --help'.\n"},
      {{"-l", "rus", "25"}, "numwords: unknown language 'rus'; use ru or en.\n"},
      {{"-g", "x", "25"}, "numwords: unknown gender 'x'; use m, f, n or pl, or м, ж, с or мн.\n"},
      {{"--case=x", "-"},
       "numwords: unknown case 'x'; use nom, gen, dat, acc, ins or pre, or им, род, дат, вин, тв "
       "or пр.\n"},
      {{"-g", "pl", "25"}, "numwords: gender 'pl' is only for ordinals; add -o.\n"},
      {{"25", "-c"},
       "numwords: option '-c' needs a case; use nom, gen, dat, acc, ins or pre, or им, род, дат, "
       "вин, тв or пр.\n"},
      {{"--currency=xau", "1"},
       "numwords: unknown currency 'xau'; use a code of --currency=list, such as RUB or USD.\n"},
      {{"-a", "--minor=cents", "1"}, "numwords: unknown minor 'cents'; use digits, words, none or fraction.\n"},
      {{"-a", "-o", "1"}, "numwords: an amount has no ordinal; leave out -o.\n"},
      {{"--animate", "25"}, "numwords: --animate is for the accusative; add -c acc.\n"},
      {{"--date", "-o", "2026"}, "numwords: a date is already ordinal; leave out -o.\n"},
      {{"--year", "-g", "f", "2026"},
       "numwords: a date takes its genders from its words; leave out -g.\n"},
      {{"--date", "-a", "2026"}, "numwords: choose one of -a, --date and --year.\n"},
      {{"--animate", "-c", "gen", "25"},
       "numwords: --animate is for the accusative; add -c acc.\n"},
      {{"--animate", "-c", "acc", "-a", "1"},
       "numwords: money is not animate; leave out --animate.\n"},
      {{"-g", "m", "--currency=usd", "-"},
       "numwords: an amount takes its gender from its currency; leave out -g.\n"},
  };
  for (const auto& c : cases) {
    const Process_Result result = Run_Program("25\n", With_Arguments(c.arguments));
    EXPECT_EQ(result.out, "") << c.arguments.front();
    EXPECT_EQ(result.err, Redirected(c.err)) << c.arguments.front();
    EXPECT_EQ(result.status, 2) << c.arguments.front();
  }
}

// Standard input is read and standard output written in blocks of 64 KiB: a whole run makes a
// call for each block and two more at most, whatever the count of numbers.
TEST(End_To_End, InputAndOutputGoInBlocks) {
  if (Emulated()) GTEST_SKIP() << "the calls counted are a Linux build's";
  const std::size_t block = std::size_t{1} << 16;
  const std::size_t line_count = 1000000;
  const Temporary_File lines("7\n", line_count);
  std::vector<std::string> numbers;
  for (int i = 1; i <= 20000; ++i) numbers.push_back(std::to_string(i));
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    const char* input;  // a file, or none: standard input is then an empty pipe
    std::size_t input_size;
  } runs[] = {
      {"20,000 reports of arguments", numbers, nullptr, 0},
      {"the words of a million lines", {"-w", "-l", "en", "-"}, lines.Path(), 2 * line_count},
      {"the reports of a million lines", {"-l", "en", "-"}, lines.Path(), 2 * line_count},
  };
  for (const auto& c : runs) {
    SCOPED_TRACE(c.name);
    const Temporary_File counts;
    Streams streams = With_Arguments(c.arguments);
    streams.stdin_path = c.input;
    // A million reports take over 20 seconds in a Debug build with GCC's sanitizers on a busy
    // machine.
    streams.patience = std::chrono::seconds(120);
    Process_Result result;
    {
      const numwords::test::Environment_Setting counted("NUMWORDS_CALL_COUNTS", counts.Path());
      const numwords::test::Preloading counting(NUMWORDS_COUNT_CALLS);
      result = Run_Program("", streams);
    }
    EXPECT_EQ(result.status, 0);
    EXPECT_GT(result.out.size(), block);
    long reads = -1;
    long writes = -1;
    std::istringstream(counts.Text()) >> reads >> writes;
    // The last read is the one that finds the end.
    EXPECT_LE(reads, static_cast<long>(c.input_size / block + 2));
    EXPECT_LE(writes, static_cast<long>(result.out.size() / block + 2));
    EXPECT_GT(writes, 0) << "nothing counted";
  }
}

// Ten million numbers from standard input take as little memory as a few, in every mode and for
// every choice of language, in a form of the words, and read as amounts of money ("1234567" is
// 1234567 rubles), with their digits in brackets too: a test for each.
struct Mode {
  const char* name;
  std::vector<std::string> arguments;
  const char* line = "1234567\n";  // each of the ten million lines
};

// As GoogleTest shows the mode in the test's name.
void PrintTo(const Mode& mode, std::ostream* out) { *out << mode.name; }

class Ten_Million_Numbers : public testing::TestWithParam<Mode> {};

TEST_P(Ten_Million_Numbers, TakeLittleMemory) {
  if (Emulated()) GTEST_SKIP() << "an emulator's own memory would be measured too";
  if (address_sanitizer) GTEST_SKIP() << "AddressSanitizer's own memory would be measured too";
  const long limit_kb = 8L * 1024;
  // A child's peak counts the memory this process had when it started the child, which the
  // kernel keeps across exec: CTest runs each test in a process of its own, still small here.
  struct rusage own {};
  ASSERT_EQ(getrusage(RUSAGE_SELF, &own), 0);
  if (own.ru_maxrss >= limit_kb) {
    GTEST_SKIP() << "this process has taken " << own.ru_maxrss << " kB itself: run the test alone";
  }
  const Temporary_File lines(GetParam().line, 10000000);
  Streams streams = With_Arguments(GetParam().arguments);
  streams.stdin_path = lines.Path();
  streams.stdout_path = "/dev/null";
  // The reports of ten million numbers take 10 to 20 seconds on a machine busy with other tests.
  streams.patience = std::chrono::seconds(120);
  const Process_Result result = Run_Program("", streams);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_LT(result.peak_rss_kb, limit_kb);
}

INSTANTIATE_TEST_SUITE_P(End_To_End, Ten_Million_Numbers,
                         testing::Values(Mode{"Reports", {"-"}},
                                         Mode{"RussianReports", {"-l", "ru", "-"}},
                                         Mode{"EnglishReports", {"-l", "en", "-"}},
                                         Mode{"Words", {"-w", "-"}},
                                         Mode{"RussianWords", {"-w", "-l", "ru", "-"}},
                                         Mode{"EnglishWords", {"-w", "-l", "en", "-"}},
                                         Mode{"Forms", {"-o", "-g", "f", "-c", "gen", "-"}},
                                         Mode{"Amounts", {"-a", "-"}}),
                         [](const testing::TestParamInfo<Mode>& mode) { return mode.param.name; });

// The forms of a contract and of a count: an amount with its digits in brackets before its
// words, and decimal fractions in the words alone ("1234,56").
INSTANTIATE_TEST_SUITE_P(Contract_Forms, Ten_Million_Numbers,
                         testing::Values(Mode{"BracketedAmounts",
                                              {"--brackets", "-a", "-l", "ru", "-"}},
                                         Mode{"RussianFractionWords",
                                              {"-w", "-l", "ru", "-"},
                                              "1234,56\n"}),
                         [](const testing::TestParamInfo<Mode>& mode) { return mode.param.name; });

// No line is held whole, and no count of lines adds up: one line of 100 MB, and two million
// lines, each in the memory of a short run.
TEST(End_To_End, StandardInputsNumbersInBoundedMemory) {
  if (Emulated()) GTEST_SKIP() << "an emulator's own memory would be measured too";
  const Process_Result one = Run_Program("1\n", With_Arguments({"-w", "-l", "en", "-"}));
  Streams long_line = With_Arguments({"-w", "-l", "en", "-"});
  long_line.spaces_first = 100 << 20;
  const Process_Result spaces = Run_Program("x\n7", long_line);
  EXPECT_EQ(spaces.out, "\nseven\n");
  EXPECT_EQ(spaces.err, Line_Refused(1, std::string(80, ' ') + "...", not_digits_line));
  Streams many_lines = With_Arguments({"-w", "-l", "en", "-"});
  many_lines.filler = "7\n";
  many_lines.spaces_first = std::size_t{2} * 2000000;
  const Process_Result many = Run_Program("", many_lines);
  EXPECT_EQ(many.status, 0);
  EXPECT_EQ(many.out.size(), 2000000 * std::string("seven\n").size());
  if (!address_sanitizer) {
    EXPECT_LT(spaces.peak_rss_kb - one.peak_rss_kb, 1024);
    EXPECT_LT(many.peak_rss_kb - one.peak_rss_kb, 1024);
  }
}

// What the user typed, shown safely, and the character set of the locale.

// Each byte of a control character and each byte of no character is shown as \xHH, and a
// backslash as \\, wherever what the user typed is quoted: a refused line of "-", a refused
// argument, an unknown option and an unknown language.
TEST(End_To_End, WhatTheUserTypedIsShownSafely) {
  const Process_Result lines =
      Run_Program("\x1b]0;PWNED\x07\n\x1b[2J25x\n2" + std::string(1, '\0') + "5\n",
                  With_Arguments({"-w", "-l", "en", "-"}));
  EXPECT_EQ(lines.out, Redirected("\n\n\n"));  // a line for each line
  EXPECT_EQ(lines.err, Redirected(Line_Refused(1, "\\x1b]0;PWNED\\x07", not_digits_line) +
                                  Line_Refused(2, "\\x1b[2J25x", not_digits_line) +
                                  Line_Refused(3, "2\\x005", not_digits_line)));
  EXPECT_EQ(lines.status, 1);

  const struct {
    const char* name;
    std::string typed;
    std::string shown;
    // Bytes that are no UTF-8, or letters in it: a Windows build takes its arguments in UTF-16
    // and standard input in the console's code page, where they are other characters.
    bool utf8;
    // Characters shown as their code points: an argument has them on Windows too, and their
    // quote is ASCII in every code page; only a line, read in the console's code page, is other
    // characters there.
    bool line_utf8 = false;
  } rows[] = {
      {"ESC", "\x1b[2J", "\\x1b[2J", false},
      {"ESC and a letter", "\x1bx", "\\x1bx", false},
      {"BEL, CR inside, DEL and a backslash", "\a2\r5\x7f\\", "\\x072\\x0d5\\x7f\\\\", false},
      {"a byte of no character", "25\xff", "25\\xff", true},
      {"the 8-bit CSI", "\xc2\x9b[2J", "\\xc2\\x9b[2J", true},
      {"a lone continuation byte", "\x80x", "\\x80x", true},
      {"a sequence cut short", "25\xe6\x97", "25\\xe6\\x97", true},
      {"letters of two scripts", "двадцать日本", "двадцать日本", true},
      {"a no-break space", "12\u00a05", "12\\u{A0}5", false, true},
      {"a soft hyphen and a zero-width space", "1\u00ad2\u200b5", "1\\u{AD}2\\u{200B}5", false,
       true},
      {"the right-to-left override and its isolate", "\u202e52\u2066", "\\u{202E}52\\u{2066}",
       false, true},
      {"the line separator and the ideographic space", "2\u20285\u3000", "2\\u{2028}5\\u{3000}",
       false, true},
      {"a byte-order mark and a tag after the number", "25\ufeff\U000e0001",
       "25\\u{FEFF}\\u{E0001}", false, true},
      {"a mix with a letter and a control", "\u00a0ж\x1b\u202f", "\\u{A0}ж\\x1b\\u{202F}", true},
  };
  for (const auto& row : rows) {
    if (row.utf8 && Emulated()) continue;
    SCOPED_TRACE(row.name);
    const struct {
      bool line;  // the text is standard input's
      std::vector<std::string> arguments;
      std::string input;
      std::string out;
      std::string err;
      int status;
    } runs[] = {
        {true,
         {"-w", "-l", "en", "-"},
         row.typed + "\n",
         "\n",
         Line_Refused(1, row.shown, not_digits_line),
         1},
        {false, {row.typed}, "", "", Argument_Refused(row.shown, not_digits_line), 1},
        {false,
         {"--" + row.typed},
         "",
         "",
         "numwords: unknown option '--" + row.shown + "'; see 'numwords --help'.\n",
         2},
        {false,
         {"-l", row.typed},
         "",
         "",
         "numwords: unknown language '" + row.shown + "'; use ru or en.\n",
         2},
    };
    for (const auto& run : runs) {
      if (run.line && row.line_utf8 && Emulated()) continue;
      const Process_Result result = Run_Program(run.input, With_Arguments(run.arguments));
      EXPECT_EQ(result.out, Redirected(run.out)) << run.arguments.front();
      EXPECT_EQ(result.err, Redirected(run.err)) << run.arguments.front();
      EXPECT_EQ(result.status, run.status) << run.arguments.front();
    }
  }
  if (!Emulated()) {
    // Only whole characters of the 80 bytes shown: "a" and 39 of the 2-byte "ж".
    std::string long_line = "a";
    std::string shown = "a";
    for (int i = 0; i < 50; ++i) long_line += "ж";
    for (int i = 0; i < 39; ++i) shown += "ж";
    EXPECT_EQ(Run_Program(long_line + "\n", With_Arguments({"-w", "-l", "en", "-"})).err,
              Line_Refused(1, shown + "...", not_digits_line));
  }
}

// A refused argument, an unknown option and an unknown value are quoted by the whole characters
// of their first 80 bytes, and "..." when they are longer, as a refused line is; the bytes typed
// count, not those of the escapes. A Windows build judges its arguments in UTF-8, as they are
// here.
TEST(End_To_End, ALongArgumentIsQuotedByItsFirst80Bytes) {
  // `count` of the two-byte "ж".
  const auto letters = [](int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "ж";
    return text;
  };
  const std::string see_help = "'; see 'numwords --help'.\n";
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::string err;
    int status;
  } cases[] = {
      {"an argument cut after whole characters",
       {"a" + letters(50)},
       Argument_Refused("a" + letters(39) + "...", not_digits_line),
       1},
      {"a number of 81 digits",
       {std::string(81, '9')},
       Argument_Refused(std::string(80, '9') + "...", size_line),
       1},
      {"80 bytes, not cut",
       {std::string(79, '1') + "x"},
       Argument_Refused(std::string(79, '1') + "x", not_digits_line),
       1},
      {"a no-break space that ends at the cut",
       {std::string(78, '1') + "\u00a05"},
       Argument_Refused(std::string(78, '1') + "\\u{A0}...", not_digits_line),
       1},
      {"an unknown option, its dashes counted",
       {"--" + std::string(90, 'x')},
       "numwords: unknown option '--" + std::string(78, 'x') + "..." + see_help,
       2},
      {"an unknown language after -l",
       {"-l", letters(45)},
       "numwords: unknown language '" + letters(40) + "...'; use ru or en.\n",
       2},
      {"an unknown language after --language=, the value alone counted",
       {"--language=" + std::string(81, 'x')},
       "numwords: unknown language '" + std::string(80, 'x') + "...'; use ru or en.\n",
       2},
  };
  for (const auto& c : cases) {
    const Process_Result result = Run_Program("", With_Arguments(c.arguments));
    EXPECT_EQ(result.out, "") << c.name;
    EXPECT_EQ(result.err, numwords::test::Redirected_Typed(c.err)) << c.name;
    EXPECT_EQ(result.status, c.status) << c.name;
  }
}

// A refused line is read in the character set it was typed in, and shown in that of the
// output: on Windows, the console's input and output code pages (866; 932, where a Cyrillic
// letter takes two bytes and the second of "Ы" is a backslash's byte).
TEST(End_To_End, RefusedLineShownInItsOwnCharacterSet) {
  const std::string& code_page = The_Program().code_page;
  // A Windows build writes UTF-8 only where its console's code page lacks the Cyrillic letters
  // (437): its input has none to type.
  const std::string letters = Emulated() && code_page == "UTF-8" ? "twenty" : "двадцать Ы";
  const Process_Result result =
      Run_Program(numwords::test::In_Code_Page(letters + "\x1b", code_page) + "\n",
                  With_Arguments({"-w", "-"}));
  EXPECT_EQ(result.err, Redirected(Line_Refused(1, letters + "\\x1b", not_digits_line)));
  EXPECT_EQ(result.status, 1);
}

bool Locale_Exists(const char* name) {
  const locale_t locale = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return false;
  freelocale(locale);
  return true;
}

struct Locale_Case {
  const char* name;  // of the test
  const char* locale;
  bool exists;          // on a machine with the test locales; false: on none
  const char* written;  // iconv's name for the character set the program writes there
  std::string typed;    // the bytes of a refused argument, in that character set
  std::string shown;    // and as the program shows them
  // The variables that name the locales, as the program's environment has them; none: LC_ALL
  // names `locale`.
  std::vector<std::pair<const char*, const char*>> environment = {};
};

// Named by its locale, or by its variables, where a test's parameter is shown.
void PrintTo(const Locale_Case& c, std::ostream* out) {
  if (c.environment.empty()) *out << c.locale;
  const char* separator = "";
  for (const auto& variable : c.environment) {
    *out << separator << variable.first << '=' << variable.second;
    separator = " ";
  }
}

// The case of ru_RU.KOI8-R, named by the variables of `environment`.
Locale_Case Koi8_R_Named_By(const char* name,
                            std::vector<std::pair<const char*, const char*>> environment) {
  return {name, "ru_RU.KOI8-R", true, "KOI8-R", "\xc1\x1b", "\xc1\\x1b", std::move(environment)};
}

class End_To_End_Locale : public testing::TestWithParam<Locale_Case> {};

// In the locale that the environment names for LC_CTYPE (LC_ALL, then LC_CTYPE, then LANG), the
// Russian text is in its character set, and what the user typed is judged in it: the same byte is
// a letter in one and a control in another. The C locale (ASCII), UTF-8 locales and a locale that
// does not exist get UTF-8; the locales of the other categories do not count, a missing one
// included.
TEST_P(End_To_End_Locale, TextInTheLocalesCharacterSet) {
  const Locale_Case& c = GetParam();
  if (Emulated()) GTEST_SKIP() << "a Windows build takes its code pages from Windows";
  if (c.exists && !Locale_Exists(c.locale)) {
    GTEST_SKIP() << "the locale " << c.locale << " is missing: scripts/install-test-locales";
  }
  // The row's variables, and each of LC_ALL, LC_CTYPE and LANG that it does not name unset,
  // CTest's LC_ALL too.
  std::vector<std::pair<const char*, const char*>> environment = c.environment;
  if (environment.empty()) environment.emplace_back("LC_ALL", c.locale);
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const auto names_it = [variable](const auto& set) {
      return std::strcmp(set.first, variable) == 0;
    };
    if (std::none_of(environment.begin(), environment.end(), names_it)) {
      environment.emplace_back(variable, nullptr);
    }
  }
  std::list<numwords::test::Environment_Setting> settings;
  for (const auto& variable : environment) settings.emplace_back(variable.first, variable.second);
  const auto utf8_of = [&c](const std::string& written) {
    std::string utf8;
    EXPECT_TRUE(numwords::test::Convert(written, "UTF-8", utf8, c.written)) << written;
    return utf8;
  };
  const Process_Result report = Run_Program("", With_Arguments({"25"}));
  EXPECT_EQ(utf8_of(report.out), Reports({report_25}));
  EXPECT_EQ(report.status, 0);
  const Process_Result words = Run_Program("", With_Arguments({"-w", "25"}));
  EXPECT_EQ(utf8_of(words.out), "двадцать пять\ntwenty five\n");
  const Process_Result refused = Run_Program("", With_Arguments({c.typed}));
  // A locale that is missing is told first.
  const std::string warning = c.exists ? ""
                                       : std::string("numwords: the locale '") + c.locale +
                                             "' is not installed; writing UTF-8.\n";
  EXPECT_EQ(refused.err, warning + Argument_Refused(c.shown, not_digits_line));
  EXPECT_EQ(refused.status, 1);
  // What the user types is read in that character set too: the values of options, Russian in
  // any case and shortened, and the no-break space that groups the digits of an amount and of a
  // number of the words alone.
  const auto in_set = [&c](const std::string& utf8) {
    std::string typed;
    EXPECT_TRUE(numwords::test::Convert(utf8, c.written, typed, "UTF-8")) << utf8;
    return typed;
  };
  const Process_Result values = Run_Program(
      "", With_Arguments({"-g", in_set("Женск"), "-c", in_set("РОД"), "-l", "ru", "21"}));
  EXPECT_EQ(utf8_of(values.out), "двадцати одной\n");
  EXPECT_EQ(values.status, 0);
  const Process_Result amount =
      Run_Program("", With_Arguments({"-a", "-l", "en", in_set("1\u00a0234,5")}));
  EXPECT_EQ(amount.out, "One thousand two hundred thirty four rubles and 50 kopecks\n");
  EXPECT_EQ(amount.status, 0);
  const Process_Result grouped =
      Run_Program("", With_Arguments({"-w", "-l", "en", in_set("1\u00a0234\u00a0567")}));
  EXPECT_EQ(grouped.out, "one million two hundred thirty four thousand five hundred sixty seven\n");
  EXPECT_EQ(grouped.status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, End_To_End_Locale,
    testing::Values(
        // а, a letter there, and the no-break space
        Locale_Case{"KOI8_R", "ru_RU.KOI8-R", true, "KOI8-R", "\xc1\x9a\x1b", "\xc1\\u{A0}\\x1b"},
        // ж, the soft hyphen, and the one byte without a character
        Locale_Case{"CP1251", "ru_RU.CP1251", true, "CP1251", "\xe6\xad\x98", "\xe6\\u{AD}\\x98"},
        // ж, and the 8-bit CSI: a C1 control there
        Locale_Case{"ISO_8859_5", "ru_RU.ISO-8859-5", true, "ISO-8859-5", "\xd6\x9b", "\xd6\\x9b"},
        Locale_Case{"C_UTF_8", "C.UTF-8", true, "UTF-8", "ж\xc2\x9b", "ж\\xc2\\x9b"},
        Locale_Case{"C", "C", true, "UTF-8", "ж\xc2\x9b", "ж\\xc2\\x9b"},
        Locale_Case{"Missing", "xx_XX.NO-SUCH-SET", false, "UTF-8", "ж\xc2\x9b", "ж\\xc2\\x9b"},
        // LC_ALL unset: LC_CTYPE names the locale, or else LANG.
        Koi8_R_Named_By("KOI8_R_Of_LANG", {{"LANG", "ru_RU.KOI8-R"}}),
        Koi8_R_Named_By("KOI8_R_Of_LC_CTYPE", {{"LC_CTYPE", "ru_RU.KOI8-R"}}),
        Koi8_R_Named_By("KOI8_R_Of_LC_CTYPE_Before_LANG",
                        {{"LC_CTYPE", "ru_RU.KOI8-R"}, {"LANG", "C.UTF-8"}}),
        // Another category's locale is missing: LC_CTYPE's still counts.
        Koi8_R_Named_By("KOI8_R_With_LC_TIME_Missing",
                        {{"LANG", "ru_RU.KOI8-R"}, {"LC_TIME", "xx_XX.UTF-8"}})),
    [](const testing::TestParamInfo<Locale_Case>& row) { return std::string(row.param.name); });

}  // namespace
