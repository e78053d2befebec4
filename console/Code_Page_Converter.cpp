#include "console/Code_Page_Converter.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>

namespace numwords {

Code_Page_Converter::Code_Page_Converter(const char* to_code, const char* from_code)
    : descriptor(iconv_open(to_code, from_code)) {
  // iconv_open's failure value, as iconv(3) defines it.
  if (descriptor == reinterpret_cast<iconv_t>(-1)) {  // NOLINT(performance-no-int-to-ptr)
    throw std::logic_error(std::string("iconv_open ") + from_code + " -> " + to_code + ": " +
                           std::strerror(errno));
  }
}

Code_Page_Converter::~Code_Page_Converter() noexcept { iconv_close(descriptor); }

bool Code_Page_Converter::Exists(const char* to_code, const char* from_code) noexcept {
  const iconv_t opened = iconv_open(to_code, from_code);
  if (opened == reinterpret_cast<iconv_t>(-1)) return false;  // NOLINT(performance-no-int-to-ptr)
  iconv_close(opened);
  return true;
}

bool Code_Page_Converter::Convert(const std::string& in, std::string& out) {
  // Four bytes for each byte of `in` hold the result in UTF-8 and in the sets of terminals.
  out.assign(4 * in.size(), '\0');
  // iconv(3) takes a non-const input pointer but never writes through it.
  char* in_next = const_cast<char*>(in.data());
  char* out_next = &out[0];
  std::size_t in_left = in.size();
  std::size_t out_left = out.size();
  // A count above 0 is of characters replaced by the conversion's own choice, as some iconvs
  // (musl's) do for a character without an equivalent: that is no faithful conversion either.
  if (iconv(descriptor, &in_next, &in_left, &out_next, &out_left) != 0) {
    out.clear();
    return false;
  }
  out.resize(out.size() - out_left);
  return true;
}

std::size_t Code_Page_Converter::Convert_Character(const char* text, std::size_t size, char* out,
                                                   std::size_t out_size) noexcept {
  char* in_next = const_cast<char*>(text);
  char* out_next = out;
  std::size_t in_left = size;
  std::size_t out_left = out_size;
  // With room for one character only, iconv stops after it (E2BIG) or at the input's end; it
  // stops at the first byte when that begins no character (EILSEQ) or one cut short (EINVAL).
  iconv(descriptor, &in_next, &in_left, &out_next, &out_left);
  return out_left == 0 ? size - in_left : 0;
}

}  // namespace numwords
