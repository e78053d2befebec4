#include "console/Output_Buffer.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>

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

Output_Buffer::Output_Buffer(int descriptor, bool flush_at_line_ends)
    : fd(descriptor), line_mode(flush_at_line_ends), buffer(new char[buffer_size]) {}

Output_Buffer::~Output_Buffer() { Drain(); }

bool Output_Buffer::Drain() noexcept {
  const char* next = buffer.get();
  std::size_t left = used;
  used = 0;
  while (left > 0 && error == 0) {
    const long written = Write_Some(fd, next, left);
    if (written < 0 && errno == EINTR) continue;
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
  if (traits_type::eq_int_type(c, traits_type::eof())) {
    return Drain() ? traits_type::not_eof(c) : traits_type::eof();
  }
  const char character = traits_type::to_char_type(c);
  return xsputn(&character, 1) == 1 ? c : traits_type::eof();
}

std::streamsize Output_Buffer::xsputn(const char* text, std::streamsize size) {
  const std::size_t total = static_cast<std::size_t>(size);
  for (std::size_t done = 0; done < total;) {
    if (used == buffer_size && !Drain()) return 0;
    const std::size_t part = std::min(total - done, buffer_size - used);
    std::memcpy(buffer.get() + used, text + done, part);
    used += part;
    done += part;
  }
  if (line_mode && total > 0 && std::memchr(text, '\n', total) != nullptr && !Drain()) return 0;
  return size;
}

int Output_Buffer::sync() { return Drain() ? 0 : -1; }

}  // namespace numwords
