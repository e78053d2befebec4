#include "console/Locale_Character_Set.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>

#include "console/Code_Page_Converter.h"

namespace numwords {
namespace {

// The names that nl_langinfo gives ASCII: glibc's, macOS's and musl's.
bool Is_Ascii(const char* character_set) {
  for (const char* ascii : {"ANSI_X3.4-1968", "US-ASCII", "ASCII"}) {
    if (std::strcmp(character_set, ascii) == 0) return true;
  }
  return false;
}

std::string Read_Locale_Character_Set() {
  const locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return "UTF-8";
  std::string character_set = Terminal_Character_Set(nl_langinfo_l(CODESET, locale));
  freelocale(locale);
  return character_set;
}

}  // namespace

std::string Terminal_Character_Set(const char* codeset) {
  const char* const utf8 = "UTF-8";
  if (std::strcmp(codeset, utf8) == 0 || Is_Ascii(codeset) ||
      !Code_Page_Converter::Exists(codeset, utf8)) {
    return utf8;
  }
  return codeset;
}

const std::string& Locale_Character_Set() {
  static const std::string character_set = Read_Locale_Character_Set();
  return character_set;
}

}  // namespace numwords
