/*
 * Gives a test a scratch file that other processes can open by path: the constructor fills and
 * closes it, Text reads what it holds by then, and the destructor unlinks it.
 */
#ifndef NUMWORDS_TESTS_TEMPORARY_FILE_H
#define NUMWORDS_TESTS_TEMPORARY_FILE_H

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>

namespace numwords {
namespace test {

// A file of the test's own, made anew, holding `count` copies of `line`; removed at the end.
class Temporary_File {
 public:
  explicit Temporary_File(const std::string& line = "", std::size_t count = 0) {
    const int fd = mkstemp(path);
    EXPECT_GE(fd, 0);
    std::string block;
    while (!line.empty() && block.size() < (std::size_t{1} << 16)) block += line;
    const std::size_t per_block = line.empty() ? 0 : block.size() / line.size();
    // Writes whole lines in blocks: 100000 copies of a one-byte line go out as 65536, then 34464.
    // An empty line must skip the loop, as `left` would never fall.
    for (std::size_t left = line.empty() ? 0 : count; left > 0;) {
      const std::size_t lines = std::min(left, per_block);
      const std::size_t size = lines * line.size();
      EXPECT_EQ(write(fd, block.data(), size), static_cast<ssize_t>(size));
      left -= lines;
    }
    close(fd);
  }
  ~Temporary_File() { unlink(path); }
  // A copy's destructor would unlink the file while the other object still uses it.
  Temporary_File(const Temporary_File&) = delete;
  Temporary_File& operator=(const Temporary_File&) = delete;

  const char* Path() const { return path; }

  std::string Text() const {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

 private:
  // Must be a writable array: mkstemp replaces the six X in place.
  char path[32] = "/tmp/numwords-test-XXXXXX";
};

}  // namespace test
}  // namespace numwords

#endif
