#ifndef NUMWORDS_CONSOLE_CODE_PAGE_CONVERTER_H
#define NUMWORDS_CONSOLE_CODE_PAGE_CONVERTER_H

#include <iconv.h>

#include <cstddef>
#include <string>

namespace numwords {

// Owns one iconv(3) conversion descriptor: opened once, closed in the destructor.
class Code_Page_Converter {
 public:
  // Throws std::system_error when the system has no such conversion.
  Code_Page_Converter(const char* to_code, const char* from_code);
  ~Code_Page_Converter() noexcept;

  Code_Page_Converter(const Code_Page_Converter&) = delete;
  Code_Page_Converter& operator=(const Code_Page_Converter&) = delete;
  Code_Page_Converter(Code_Page_Converter&& other) noexcept;
  Code_Page_Converter& operator=(Code_Page_Converter&& other) noexcept;

  // Converts `size` bytes at `text`, handing the result to `sink(const char*, size_t)` in pieces
  // of at most a few hundred bytes, so that no heap buffer is needed. Returns false when the text
  // holds a byte sequence that has no equivalent in the target code page; what came before it
  // has already reached the sink.
  template <class Sink>
  bool Convert(const char* text, std::size_t size, Sink&& sink);

 private:
  enum class Step { done, output_full, invalid };
  // One iconv(3) call: converts as much as fits into [*out, *out + *out_left).
  Step Convert_Step(const char** in, std::size_t* in_left, char** out, std::size_t* out_left);
  void Close() noexcept;

  iconv_t descriptor;
};

template <class Sink>
bool Code_Page_Converter::Convert(const char* text, std::size_t size, Sink&& sink) {
  char buffer[512];
  for (;;) {
    char* out = buffer;
    std::size_t out_left = sizeof buffer;
    const Step step = Convert_Step(&text, &size, &out, &out_left);
    if (out != buffer)
      sink(static_cast<const char*>(buffer), static_cast<std::size_t>(out - buffer));
    if (step == Step::done) return true;
    if (step == Step::invalid) return false;
  }
}

}  // namespace numwords

#endif
