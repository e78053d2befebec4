#include "console/Code_Page_Converter.h"

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace numwords {
namespace {
// iconv_open's failure value, as iconv(3) defines it.
const iconv_t no_descriptor = reinterpret_cast<iconv_t>(-1);  // NOLINT(performance-no-int-to-ptr)
}  // namespace

Code_Page_Converter::Code_Page_Converter(const char* to_code, const char* from_code)
    : descriptor(iconv_open(to_code, from_code)) {
  if (descriptor == no_descriptor) {
    throw std::system_error(errno, std::generic_category(),
                            std::string("iconv_open ") + from_code + " -> " + to_code);
  }
}

Code_Page_Converter::~Code_Page_Converter() noexcept { Close(); }

Code_Page_Converter::Code_Page_Converter(Code_Page_Converter&& other) noexcept
    : descriptor(std::exchange(other.descriptor, no_descriptor)) {}

Code_Page_Converter& Code_Page_Converter::operator=(Code_Page_Converter&& other) noexcept {
  if (this != &other) {
    Close();
    descriptor = std::exchange(other.descriptor, no_descriptor);
  }
  return *this;
}

void Code_Page_Converter::Close() noexcept {
  if (descriptor != no_descriptor) iconv_close(descriptor);
  descriptor = no_descriptor;
}

Code_Page_Converter::Step Code_Page_Converter::Convert_Step(const char** in, std::size_t* in_left,
                                                            char** out, std::size_t* out_left) {
  // iconv(3) takes a non-const input pointer but never writes through it.
  char** input = const_cast<char**>(in);
  if (iconv(descriptor, input, in_left, out, out_left) != static_cast<std::size_t>(-1)) {
    return Step::done;
  }
  if (errno == E2BIG) return Step::output_full;
  // Invalid or truncated input: put the descriptor back into its initial state for the next call.
  iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
  return Step::invalid;
}

}  // namespace numwords
