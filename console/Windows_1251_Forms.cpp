#include "console/Windows_1251_Forms.h"

namespace numwords {

Windows_1251_Forms::Windows_1251_Forms(const char* character_set)
    : to_utf8("UTF-8", "CP1251"), from_utf8(character_set, "UTF-8") {
  sizes.fill(unknown);
}

void Windows_1251_Forms::Keep(std::size_t byte, const std::string& form) {
  char bytes[longest_form] = {};
  form.copy(bytes, form.size());
  std::memcpy(&forms[byte], bytes, sizeof bytes);
  sizes[byte] = static_cast<std::uint8_t>(form.size());
}

bool Windows_1251_Forms::Convert(unsigned char byte) {
  if (sizes[byte] == unknown) {
    // Kept only once converted: a conversion that throws leaves the byte to the next use.
    std::string utf8;
    std::string form;
    // A form longer than four bytes would be one of a set with shift states, which terminals
    // do not take.
    if (to_utf8.Convert(std::string(1, static_cast<char>(byte)), utf8) &&
        (!from_utf8.Convert(utf8, form) || form.empty() || form.size() > longest_form)) {
      form = "?";
    }
    Keep(byte, form);
  }
  return sizes[byte] != 0;
}

std::string Windows_1251_Forms::Utf8_Form(const std::string& utf8_character) {
  std::string form;
  if (!from_utf8.Convert(utf8_character, form) || form.empty() || form.size() > longest_form) {
    return "?";
  }
  return form;
}

}  // namespace numwords
