#ifndef NUMWORDS_CONSOLE_INPUT_BUFFER_H
#define NUMWORDS_CONSOLE_INPUT_BUFFER_H

#include <cstddef>
#include <functional>
#include <memory>
#include <ostream>

namespace numwords {

// A UTF-8 byte-order mark, which editors put at the start of a file.
constexpr char byte_order_mark[] = "\xEF\xBB\xBF";
constexpr std::size_t byte_order_mark_size = sizeof byte_order_mark - 1;

// Reads a file descriptor, standard input, in blocks, a byte at a time for its reader. A read that
// returns nothing ends the input, and one that fails ends it and keeps its errno, so that the
// failure can say why. A block is what one read(2) returns: from a pipe or a file it may hold
// more than the reader takes, and at a terminal it is one line, so that what is typed after that
// line stays the terminal's.
class Input_Buffer {
 public:
  // What Get gives once the input has ended or failed.
  static constexpr int end = -1;

  // Fills at most `size` bytes at `into`: their count, 0 at the end of the input, or -1 with
  // errno set.
  using Read_Function = std::function<long(char* into, std::size_t size)>;

  explicit Input_Buffer(int fd);
  // Reads through `read_some` instead of a descriptor.
  explicit Input_Buffer(Read_Function read_some);
  Input_Buffer(const Input_Buffer&) = delete;
  Input_Buffer& operator=(const Input_Buffer&) = delete;

  // The next byte, 0 to 255, or `end`. Once the input has ended, Get gives `end` without reading
  // until Read_On; once a read has failed, for good.
  int Get() { return next != last ? static_cast<unsigned char>(*next++) : Refill(); }

  // The byte that the next Get gives, which stays to be got; or `end`.
  int Peek() {
    if (next == last) {
      if (Refill() == end) return end;
      --next;  // Refill gave the block's first byte: it stays to be got
    }
    return static_cast<unsigned char>(*next);
  }

  // The bytes read that Get has not given yet, in the order it gives them, and their count. Skip
  // takes `count` of them, as that many Gets would.
  const char* Held() const noexcept { return next; }
  std::size_t Held_Size() const noexcept { return static_cast<std::size_t>(last - next); }
  void Skip(std::size_t count) noexcept { next += count; }

  // After an end, lets the next Get read: at a terminal, the lines typed after Ctrl-D, as
  // `cat - -` reads them. A failed input stays failed.
  void Read_On() noexcept { ended = false; }

  // Skips a UTF-8 byte-order mark (EF BB BF), which editors put at the start of a file, when it
  // stands at the very start of the input; does nothing once the input has been read. It reads
  // only while the bytes read are the mark's beginning, so that at a terminal it takes no more
  // than the first line typed. Whether it skipped one.
  bool Skip_Byte_Order_Mark();

  // The errno of the read that failed, or 0 while every read has succeeded.
  int Error() const noexcept { return error; }

  // From now on, `out` is flushed before each read, so that what was written for the input
  // before goes out while the next input is awaited.
  void Flush_Before_Reading(std::ostream& out) noexcept { flushed = &out; }

 private:
  // Reads into the buffer after its first `kept` bytes, which stay; false at an end or failure.
  bool Read_After(std::size_t kept);
  int Refill();

  Read_Function read_some;
  std::ostream* flushed = nullptr;
  std::unique_ptr<char[]> buffer;
  const char* next = nullptr;  // null until the first read
  const char* last = nullptr;
  bool ended = false;
  int error = 0;
};

}  // namespace numwords

#endif
