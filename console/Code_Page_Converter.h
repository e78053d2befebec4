#ifndef NUMWORDS_CONSOLE_CODE_PAGE_CONVERTER_H
#define NUMWORDS_CONSOLE_CODE_PAGE_CONVERTER_H

#include <iconv.h>

#include <cstddef>
#include <string>

namespace numwords {

// Owns one iconv(3) descriptor between two character sets without shift states, such as UTF-8,
// UTF-32 and the single-byte code pages.
class Code_Page_Converter {
 public:
  // Throws std::logic_error when the system has no such conversion: a fault of the set-up.
  Code_Page_Converter(const char* to_code, const char* from_code);
  ~Code_Page_Converter() noexcept;
  Code_Page_Converter(const Code_Page_Converter&) = delete;
  Code_Page_Converter& operator=(const Code_Page_Converter&) = delete;

  // Whether the system has the conversion from `from_code` to `to_code`.
  static bool Exists(const char* to_code, const char* from_code) noexcept;

  // Converts the whole of `in` into `out`. False, with `out` empty, when `in` holds a byte
  // sequence without an equivalent in the target code. The conversions are between codes without
  // shift states, so a failure leaves nothing behind for the next call.
  bool Convert(const std::string& in, std::string& out);

  // Converts the first character of the `size` bytes at `text` into `out`, which has room for
  // exactly one character of the target code (four bytes of UTF-32): the count of bytes that
  // character took, or 0 when they begin no whole character of the source code.
  std::size_t Convert_Character(const char* text, std::size_t size, char* out,
                                std::size_t out_size) noexcept;

 private:
  iconv_t descriptor;
};

}  // namespace numwords

#endif
