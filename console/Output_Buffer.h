#ifndef NUMWORDS_CONSOLE_OUTPUT_BUFFER_H
#define NUMWORDS_CONSOLE_OUTPUT_BUFFER_H

#include <memory>
#include <streambuf>

namespace numwords {

// A stream buffer that writes to a file descriptor, standard output or error, in blocks: one
// write when the buffer is full or the stream is flushed. A write that fails drops what is
// buffered, fails the stream (badbit) and keeps its error, so that the failure can say why. What
// is left is written when the buffer is destroyed.
class Output_Buffer : public std::streambuf {
 public:
  explicit Output_Buffer(int fd);
  ~Output_Buffer() override;
  Output_Buffer(const Output_Buffer&) = delete;
  Output_Buffer& operator=(const Output_Buffer&) = delete;

  int Descriptor() const noexcept { return fd; }

  // The errno of the write that failed, or 0 while every write has succeeded.
  int Error() const noexcept { return error; }

 protected:
  // The stream fills the put area, the whole buffer, by itself, and calls this with a character
  // for which the area has no room: the buffer is written, and the character is its first.
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  // Writes what the put area holds and empties it; false once a write has failed.
  bool Drain() noexcept;

  int fd;
  int error = 0;
  // Room that is only taken, not filled, so that a short run touches little of it.
  std::unique_ptr<char[]> buffer;
};

}  // namespace numwords

#endif
