#ifndef NUMWORDS_CONSOLE_OUTPUT_BUFFER_H
#define NUMWORDS_CONSOLE_OUTPUT_BUFFER_H

#include <cstddef>
#include <memory>
#include <streambuf>

namespace numwords {

// A stream buffer that writes to a file descriptor, standard output or error, in blocks: one
// write when the buffer is full or the stream is flushed, and in line mode at each line end
// too. A write that fails drops what is buffered, fails the stream (badbit) and keeps its error,
// so that the failure can say why. What is left is written when the buffer is destroyed.
class Output_Buffer : public std::streambuf {
 public:
  explicit Output_Buffer(int fd, bool line_mode = false);
  ~Output_Buffer() override;
  Output_Buffer(const Output_Buffer&) = delete;
  Output_Buffer& operator=(const Output_Buffer&) = delete;

  int Descriptor() const noexcept { return fd; }

  // The errno of the write that failed, or 0 while every write has succeeded.
  int Error() const noexcept { return error; }

 protected:
  // The stream's own put area stays empty, so that every character comes through these two,
  // which see each line end.
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize size) override;
  int sync() override;

 private:
  bool Drain() noexcept;

  int fd;
  bool line_mode;
  int error = 0;
  // Room that is only taken, not filled, so that a short run touches little of it.
  std::unique_ptr<char[]> buffer;
  std::size_t used = 0;  // bytes at its start that are still to be written
};

}  // namespace numwords

#endif
