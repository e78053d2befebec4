#ifndef NUMWORDS_TESTS_CONSOLE_BYTES_H
#define NUMWORDS_TESTS_CONSOLE_BYTES_H

#include <string>

namespace numwords {
namespace test {

// What a UTF-8 text becomes on this system's console: UTF-8 on Linux, the OEM code page on
// Windows. Made with the system's own conversion, independently of the program's.
std::string Console_Bytes(const std::string& utf8);

}  // namespace test
}  // namespace numwords

#endif
