#ifndef NUMWORDS_CONSOLE_LOCALE_CHARACTER_SET_H
#define NUMWORDS_CONSOLE_LOCALE_CHARACTER_SET_H

#include <string>

namespace numwords {

// The character set that the user's terminal takes, iconv's name for it: that of the locale
// which the environment names for LC_CTYPE (LC_ALL, LC_CTYPE, LANG), read once, at the first
// call. UTF-8 where that is ASCII (the C and POSIX locales) or UTF-8, where no such locale
// exists, and where iconv cannot convert UTF-8 to it. The process's own locale is never changed.
const std::string& Locale_Character_Set();

// The name of the locale that the environment names for LC_CTYPE, the first of LC_ALL, LC_CTYPE
// and LANG that is set and not empty, where the system cannot load it, as the setting a
// Locale_Character_Set of UTF-8 stands in for; empty where it loads (the C and POSIX locales
// always do) and where none is named.
std::string Missing_Locale();

// The choice of Locale_Character_Set for a locale whose CODESET (nl_langinfo's name of its
// character set) is `codeset`: UTF-8 for ASCII, under each system's name of it (glibc's
// ANSI_X3.4-1968, US-ASCII of macOS and the BSDs, musl's ASCII), for UTF-8, and for a set that
// iconv cannot convert UTF-8 to; otherwise `codeset` itself.
std::string Terminal_Character_Set(const char* codeset);

}  // namespace numwords

#endif
