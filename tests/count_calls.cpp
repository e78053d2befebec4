// Preloaded into the program by the end-to-end and terminal tests: counts its read(2) calls on
// standard input and its write(2) calls on standard output, and when it exits writes the two
// counts, "READS WRITES", to the file that NUMWORDS_CALL_COUNTS names.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

using Read = ssize_t (*)(int, void*, size_t);
using Write = ssize_t (*)(int, const void*, size_t);

// The counts of the one process this library is loaded into.
long reads = 0;
long writes = 0;

__attribute__((destructor)) void Write_Counts() {
  const char* const path = std::getenv("NUMWORDS_CALL_COUNTS");
  if (path == nullptr) return;
  // A count that cannot be written is found missing by the test.
  if (std::FILE* const file = std::fopen(path, "w")) {
    static_cast<void>(std::fprintf(file, "%ld %ld\n", reads, writes));
    static_cast<void>(std::fclose(file));
  }
}

}  // namespace

extern "C" ssize_t read(int fd, void* into, size_t size) {
  static const auto system_read = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "read"));
  if (fd == STDIN_FILENO) ++reads;
  return system_read(fd, into, size);
}

extern "C" ssize_t write(int fd, const void* data, size_t size) {
  static const auto system_write = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
  if (fd == STDOUT_FILENO) ++writes;
  return system_write(fd, data, size);
}
