#include "console/Output_Buffer.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <cerrno>
#include <cstddef>

namespace numwords {
namespace {

// 64 KiB: one write for about sixty reports of 13-digit numbers.
const std::size_t buffer_size = std::size_t{1} << 16;

// Writes some of `size` bytes: their count, or -1 with errno set.
long Write_Some(int fd, const char* data, std::size_t size) noexcept {
#ifdef _WIN32
  // The C run-time's descriptors are in text mode: each "\n" goes out as "\r\n".
  return _write(fd, data, static_cast<unsigned>(size));
#else
  return static_cast<long>(write(fd, data, size));
#endif
}

}  // namespace

Output_Buffer::Output_Buffer(int descriptor) : fd(descriptor), buffer(new char[buffer_size]) {
  setp(buffer.get(), buffer.get() + buffer_size);
}

Output_Buffer::~Output_Buffer() { Drain(); }

// No signal handler is installed while output is written, so a write is never interrupted.
bool Output_Buffer::Drain() noexcept {
  const char* next = pbase();
  auto left = static_cast<std::size_t>(pptr() - pbase());
  setp(buffer.get(), buffer.get() + buffer_size);
  while (left > 0 && error == 0) {
    const long written = Write_Some(fd, next, left);
    if (written <= 0) {
      error = written < 0 ? errno : EIO;
      break;
    }
    next += written;
    left -= static_cast<std::size_t>(written);
  }
  return error == 0;
}

Output_Buffer::int_type Output_Buffer::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int Output_Buffer::sync() { return Drain() ? 0 : -1; }

}  // namespace numwords
