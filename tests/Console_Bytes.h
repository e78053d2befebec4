#ifndef NUMWORDS_TESTS_CONSOLE_BYTES_H
#define NUMWORDS_TESTS_CONSOLE_BYTES_H

#include <string>

namespace numwords {
namespace test {

// What a UTF-8 text becomes when the program writes it anywhere but a console: the text itself on
// Linux; on Windows, the console's output code page (the OEM one without a console) when that
// page has every character of the text, UTF-8 otherwise, made with the same system calls and
// flags as the program's own conversion.
std::string Console_Bytes(const std::string& utf8);

}  // namespace test
}  // namespace numwords

#endif
