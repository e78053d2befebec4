#include "console/Locale_Character_Set.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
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

// The locale that the environment names for LC_CTYPE: whether the system loads it, and its
// CODESET. Read once, for the warning of a missing one and for the character set alike.
struct Named_Locale {
  bool loaded = false;
  std::string codeset;
};

const Named_Locale& The_Named_Locale() {
  static const Named_Locale named = [] {
    Named_Locale reading;
    const locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0)) return reading;
    reading.loaded = true;
    reading.codeset = nl_langinfo_l(CODESET, locale);
    freelocale(locale);
    return reading;
  }();
  return named;
}

std::string Read_Locale_Character_Set() {
  const Named_Locale& named = The_Named_Locale();
  return named.loaded ? Terminal_Character_Set(named.codeset.c_str()) : "UTF-8";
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

std::string Missing_Locale() {
  // The variables in the order in which the system takes them, an empty one not counting; where
  // none names a locale, the C locale is in effect, and no locale is loaded to know it.
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* const name = std::getenv(variable);
    if (name != nullptr && *name != '\0') return The_Named_Locale().loaded ? "" : name;
  }
  return "";
}

const std::string& Locale_Character_Set() {
  // Initialized once even if threads race here, so the returned reference stays valid.
  static const std::string character_set = Read_Locale_Character_Set();
  return character_set;
}

}  // namespace numwords
