#include "console/Input_Buffer.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>
#include <utility>

namespace numwords {
namespace {

// 64 KiB, as the output's buffer: few reads for a long input, little memory for any.
const std::size_t buffer_size = std::size_t{1} << 16;

// Reads some of `size` bytes: their count, 0 at the end, or -1 with errno set. No signal handler
// is installed while standard input is read, so no read is interrupted by one.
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

bool Input_Buffer::Read_After(std::size_t kept) {
  next = buffer.get();
  last = next + kept;
  if (error != 0 || ended) return false;
  if (flushed != nullptr) flushed->flush();
  const long count = read_some(buffer.get() + kept, buffer_size - kept);
  if (count < 0) error = errno != 0 ? errno : EIO;
  if (count == 0) ended = true;
  if (count <= 0) return false;
  last += count;
  return true;
}

int Input_Buffer::Refill() { return Read_After(0) ? static_cast<unsigned char>(*next++) : end; }

bool Input_Buffer::Skip_Byte_Order_Mark() {
  if (next != nullptr) return false;
  std::size_t held = 0;
  while (held < byte_order_mark_size && Read_After(held)) {
    held = static_cast<std::size_t>(last - next);
    const std::size_t compared = held < byte_order_mark_size ? held : byte_order_mark_size;
    if (std::memcmp(next, byte_order_mark, compared) != 0) return false;
  }
  if (held < byte_order_mark_size) return false;
  next += byte_order_mark_size;
  return true;
}

}  // namespace numwords
