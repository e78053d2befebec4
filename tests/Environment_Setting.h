#ifndef NUMWORDS_TESTS_ENVIRONMENT_SETTING_H
#define NUMWORDS_TESTS_ENVIRONMENT_SETTING_H

// Environment variables of the tests' own, which the programs that a test starts inherit: a
// locale, a library preloaded that stands in for a system's function (tests/without_iconv.cpp,
// tests/poll_without_terminals.cpp) or counts its calls (tests/count_calls.cpp).

#include <gtest/gtest.h>
#include <locale.h>
#include <stdlib.h>

#include <string>

#include "tests/Program_Under_Test.h"

namespace numwords {
namespace test {

// Sets an environment variable for its lifetime, or unsets it for a null `value`; the old value,
// or none, comes back after.
class Environment_Setting {
 public:
  Environment_Setting(const char* name, const char* value) : variable(name) {
    const char* old = getenv(name);
    had_value = old != nullptr;
    if (had_value) old_value = old;
    if (value) {
      EXPECT_EQ(setenv(name, value, 1), 0);
    } else {
      EXPECT_EQ(unsetenv(name), 0);
    }
  }
  Environment_Setting(const char* name, const std::string& value)
      : Environment_Setting(name, value.c_str()) {}
  ~Environment_Setting() {
    if (had_value) {
      setenv(variable, old_value.c_str(), 1);
    } else {
      unsetenv(variable);
    }
  }
  Environment_Setting(const Environment_Setting&) = delete;
  Environment_Setting& operator=(const Environment_Setting&) = delete;

 private:
  const char* variable;
  bool had_value = false;
  std::string old_value;
};

// Whether this machine has the locale `name`, as the program started here would load it.
inline bool Locale_Installed(const char* name) {
  const locale_t locale = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return false;
  freelocale(locale);
  return true;
}

// For its lifetime, the programs started are preloaded with `library`. GCC's AddressSanitizer, a
// library of its own in a sanitizer build, refuses to come after another unless it is told;
// other programs ignore what it is told.
class Preloading {
 public:
  explicit Preloading(const char* library)
      : preload("LD_PRELOAD", library),
        sanitizer("ASAN_OPTIONS", Environment("ASAN_OPTIONS") + ":verify_asan_link_order=0") {}

 private:
  Environment_Setting preload;
  Environment_Setting sanitizer;
};

}  // namespace test
}  // namespace numwords

#endif
