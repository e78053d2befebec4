#ifndef NUMWORDS_TESTS_CONSOLE_BYTES_H
#define NUMWORDS_TESTS_CONSOLE_BYTES_H

#include <string>

namespace numwords {
namespace test {

// What a UTF-8 text becomes when the program writes it anywhere but a console: the text itself on
// Linux; on Windows, in the console's output code page (the OEM one without a console) when that
// page has every character of the text, UTF-8 otherwise. The Windows bytes come from a fixed
// code chart, not from the system's conversion that the program itself calls.
std::string Console_Bytes(const std::string& utf8);

}  // namespace test
}  // namespace numwords

#endif
