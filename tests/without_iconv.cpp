// Preloaded into the program by the end-to-end tests: a system whose iconv has no conversion at
// all, as one without its gconv modules.
#include <iconv.h>

#include <cerrno>

extern "C" iconv_t iconv_open(const char*, const char*) {
  errno = EINVAL;
  return reinterpret_cast<iconv_t>(-1);  // NOLINT(performance-no-int-to-ptr): iconv's failure value
}
