#include "console/Input_Buffer.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <cerrno>
#include <utility>

namespace numwords {
namespace {

// 64 KiB, as the output's buffer: few reads for a long input, little memory for any.
const std::size_t buffer_size = std::size_t{1} << 16;

// Reads some of `size` bytes: their count, 0 at the end, or -1 with errno set.
long Read_Some(int fd, char* into, std::size_t size) noexcept {
#ifdef _WIN32
  // The C run-time's descriptors are in text mode: each "\r\n" comes in as "\n".
  return _read(fd, into, static_cast<unsigned>(size));
#else
  return static_cast<long>(read(fd, into, size));
#endif
}

}  // namespace

Input_Buffer::Input_Buffer(int fd)
    : Input_Buffer([fd](char* into, std::size_t size) { return Read_Some(fd, into, size); }) {}

Input_Buffer::Input_Buffer(Read_Function read_function)
    : read_some(std::move(read_function)), buffer(new char[buffer_size]) {}

int Input_Buffer::Refill() {
  if (error != 0) return end;
  if (flushed != nullptr) flushed->flush();
  long count = 0;
  while ((count = read_some(buffer.get(), buffer_size)) < 0 && errno == EINTR) {
  }
  if (count < 0) {
    error = errno != 0 ? errno : EIO;
    return end;
  }
  next = buffer.get();
  last = next + count;
  return next != last ? static_cast<unsigned char>(*next++) : end;
}

}  // namespace numwords
