#ifndef NUMWORDS_TESTS_PRELOADING_H
#define NUMWORDS_TESTS_PRELOADING_H

// Programs started with a library of the tests' own preloaded, which stands in for a system's
// function (tests/without_iconv.cpp, tests/poll_without_terminals.cpp) or counts its calls
// (tests/count_calls.cpp).

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "tests/Program_Under_Test.h"

namespace numwords {
namespace test {

// For its lifetime, the programs started are preloaded with `library`. GCC's AddressSanitizer, a
// library of its own in a sanitizer build, refuses to come after another unless it is told;
// other programs ignore what it is told.
class Preloading {
 public:
  explicit Preloading(const char* library) : sanitizer_options(Environment("ASAN_OPTIONS")) {
    EXPECT_EQ(setenv("LD_PRELOAD", library, 1), 0);
    EXPECT_EQ(
        setenv("ASAN_OPTIONS", (sanitizer_options + ":verify_asan_link_order=0").c_str(), 1), 0);
  }
  ~Preloading() {
    unsetenv("LD_PRELOAD");
    setenv("ASAN_OPTIONS", sanitizer_options.c_str(), 1);
  }
  Preloading(const Preloading&) = delete;
  Preloading& operator=(const Preloading&) = delete;

 private:
  std::string sanitizer_options;
};

}  // namespace test
}  // namespace numwords

#endif
