#ifndef NUMWORDS_TESTS_PROGRAM_RUN_H
#define NUMWORDS_TESTS_PROGRAM_RUN_H

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "tests/Child_Process.h"
#include "tests/Program_Under_Test.h"
#include "tests/Temporary_File.h"

namespace numwords {
namespace test {

// What a run of the built program gave: its two outputs, and its exit status, or -1 when it
// did not exit.
struct Program_Run {
  std::string out;
  std::string err;
  int status = -1;
};

// Runs the program once with `arguments`, `input` as its standard input (a file), and each of its
// two outputs into a file of its own.
inline Program_Run Run_Program_Once(const std::vector<std::string>& arguments,
                                    const std::string& input = "") {
  const Temporary_File in(input, input.empty() ? 0 : 1);
  const Temporary_File out;
  const Temporary_File err;
  Child_Process child;
  child.Open(STDIN_FILENO, in.Path(), O_RDONLY);
  child.Open(STDOUT_FILENO, out.Path(), O_WRONLY | O_TRUNC);
  child.Open(STDERR_FILENO, err.Path(), O_WRONLY | O_TRUNC);
  const pid_t pid = child.Start(arguments);
  int status = 0;
  const bool exited = pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status);
  return {out.Text(), err.Text(), exited ? WEXITSTATUS(status) : -1};
}

// Run_Program_Once, and once more when an emulator failed to start the program, which ends with
// status 1 and nothing written: the program itself writes a line of error with every status 1.
inline Program_Run Run_Program_With(const std::vector<std::string>& arguments,
                                    const std::string& input = "") {
  Program_Run run = Run_Program_Once(arguments, input);
  if (Emulated() && run.status == 1 && run.out.empty() && run.err.empty()) {
    std::cerr << "the emulator wrote nothing and ended with status 1: once more\n";
    run = Run_Program_Once(arguments, input);
  }
  return run;
}

// A run of the program with `arguments` and `input`, and what it must give: its standard output
// and standard error, in UTF-8 as the program writes them to a file where the console's code page
// is UTF-8 (Redirected makes them those of the program under test), and its exit status.
struct Program_Case {
  std::vector<std::string> arguments;
  std::string input;
  std::string out;
  std::string err;
  int status;
};

// Runs the program once for each case, and expects each case's outputs and status.
inline void Expect_Runs(const std::vector<Program_Case>& cases) {
  for (const Program_Case& c : cases) {
    std::string shown;
    for (const std::string& argument : c.arguments) shown += " " + argument;
    const Program_Run run = Run_Program_With(c.arguments, c.input);
    EXPECT_EQ(run.out, Redirected(c.out)) << shown;
    EXPECT_EQ(run.err, Redirected(c.err)) << shown;
    EXPECT_EQ(run.status, c.status) << shown;
  }
}

}  // namespace test
}  // namespace numwords

#endif
