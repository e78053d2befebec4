#ifndef NUMWORDS_TESTS_CHILD_PROCESS_H
#define NUMWORDS_TESTS_CHILD_PROCESS_H

// Starts the program under test as a child process with posix_spawn, which the process tests
// share: what the child's descriptors become, its signals, its session.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/Program_Under_Test.h"

extern char** environ;

namespace numwords {
namespace test {

class Child_Process {
 public:
  Child_Process() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
  }
  ~Child_Process() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
  Child_Process(const Child_Process&) = delete;
  Child_Process& operator=(const Child_Process&) = delete;

  // The child's descriptor `target` becomes a copy of `fd`, is closed, or is `path` opened with
  // `open_flags`, in the order these are called.
  void Dup(int fd, int target) { posix_spawn_file_actions_adddup2(&actions, fd, target); }
  void Close(int target) { posix_spawn_file_actions_addclose(&actions, target); }
  void Open(int target, const char* path, int open_flags) {
    posix_spawn_file_actions_addopen(&actions, target, path, open_flags, 0);
  }

  // The signals of `signals` start at their default action, whatever the test does with them.
  void Default_Signals(const sigset_t& signals) {
    posix_spawnattr_setsigdefault(&attributes, &signals);
    flags |= POSIX_SPAWN_SETSIGDEF;
  }
  // The child starts with exactly `signals` blocked.
  void Blocked_Signals(const sigset_t& signals) {
    posix_spawnattr_setsigmask(&attributes, &signals);
    flags |= POSIX_SPAWN_SETSIGMASK;
  }
  // The child leads a session of its own, before its descriptors are set: the first terminal it
  // opens becomes its controlling terminal.
  void New_Session() { flags |= POSIX_SPAWN_SETSID; }

  // Starts the program with `arguments`: its process id, or -1 with a test failure.
  pid_t Start(const std::vector<std::string>& arguments = {}) {
    return Start_Command(The_Program().Command(arguments));
  }
  // Starts `command`, whose first word is the path of what it runs, such as a shell.
  pid_t Start_Command(const std::vector<std::string>& command) {
    posix_spawnattr_setflags(&attributes, flags);
    std::vector<char*> argv = Argv(command);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    if (error != 0) {
      ADD_FAILURE() << "cannot start " << argv[0] << ": " << std::strerror(error);
      return -1;
    }
    return pid;
  }

 private:
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  short flags = 0;
};

}  // namespace test
}  // namespace numwords

#endif
