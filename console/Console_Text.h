#ifndef NUMWORDS_CONSOLE_CONSOLE_TEXT_H
#define NUMWORDS_CONSOLE_CONSOLE_TEXT_H

#include <ostream>
#include <string>

namespace numwords {

// Writes a Windows-1251 text to `out` as the console shows it: UTF-8 on Linux; on Windows,
// UTF-16 to a console, and the console's code page, or UTF-8 where that page has no Cyrillic
// letters, to a file or a pipe. A text that cannot be converted sets failbit on `out`.
void Console_Write(std::ostream& out, const std::string& windows_1251_text);

// Turns a UTF-8 text from our own sources into the Windows-1251 bytes the program keeps in
// memory. Throws std::logic_error if the text has a character Windows-1251 lacks.
std::string Windows_1251_From_Utf8(const std::string& utf8_text);

}  // namespace numwords

#endif
