// Times two programs as whole processes, in turn (A B A B ...), each with "25\n" on a pipe as its
// standard input and /dev/null as its standard output, and prints each one's median wall time and
// the median of the ratios A / B taken pair by pair. Pairs keep the ratio honest on a machine
// whose speed drifts while it runs.
//
//   start_pairs PROGRAM_A PROGRAM_B [PAIRS]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Microseconds from the start of `program` to its end; negative if it could not be run or did
// not exit with status 0: a failing run is no time of the program's.
double Run_Once(const char* program, int output) {
  int input[2];
  if (pipe(input) != 0) return -1;
  const char line[] = "25\n";
  const bool fed = write(input[1], line, sizeof line - 1) == static_cast<ssize_t>(sizeof line - 1);
  close(input[1]);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  char* const argv[] = {const_cast<char*>(program), nullptr};
  pid_t pid = -1;
  const auto start = std::chrono::steady_clock::now();
  const bool started = fed && posix_spawn(&pid, program, &actions, nullptr, argv, environ) == 0;
  int status = 0;
  if (started) waitpid(pid, &status, 0);
  const auto end = std::chrono::steady_clock::now();
  posix_spawn_file_actions_destroy(&actions);
  close(input[0]);
  if (!started || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double, std::micro>(end - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s PROGRAM_A PROGRAM_B [PAIRS]\n", argv[0]);
    return 2;
  }
  const int pairs = argc > 3 ? std::atoi(argv[3]) : 2000;
  const int output = open("/dev/null", O_WRONLY);
  if (pairs < 1 || output < 0) return 2;

  for (int i = 0; i < 20; ++i) {  // warm-up: the files are in the page cache afterwards
    Run_Once(argv[1], output);
    Run_Once(argv[2], output);
  }
  std::vector<double> a, b, ratios;
  for (int i = 0; i < pairs; ++i) {
    const double time_a = Run_Once(argv[1], output);
    const double time_b = Run_Once(argv[2], output);
    if (time_a <= 0 || time_b <= 0) {
      std::fprintf(stderr, "%s or %s could not be run or failed\n", argv[1], argv[2]);
      return 1;
    }
    a.push_back(time_a);
    b.push_back(time_b);
    ratios.push_back(time_a / time_b);
  }
  std::printf(
      "%d pairs\nA %s: median %.0f us\nB %s: median %.0f us\nA / B, median of the pairs: %.3f\n",
      pairs, argv[1], Median(a), argv[2], Median(b), Median(ratios));
  return 0;
}
