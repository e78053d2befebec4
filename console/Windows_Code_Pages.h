#ifndef NUMWORDS_CONSOLE_WINDOWS_CODE_PAGES_H
#define NUMWORDS_CONSOLE_WINDOWS_CODE_PAGES_H

#include <windows.h>

#include <string>

namespace numwords {

// Conversions between Windows code pages through UTF-16. They refuse rather than guess: a byte
// or a character without an exact counterpart makes them return false.
bool Wide_From_Code_Page(UINT code_page, const std::string& bytes, std::wstring& wide);
bool Code_Page_From_Wide(UINT code_page, const std::wstring& wide, std::string& bytes);

// The code page to write Russian text in when the console's code page is `console_code_page`:
// that page if it has every Cyrillic letter, otherwise UTF-8, so that no letter is lost.
UINT Code_Page_For_Russian(UINT console_code_page);

}  // namespace numwords

#endif
