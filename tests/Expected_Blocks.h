#ifndef NUMWORDS_TESTS_EXPECTED_BLOCKS_H
#define NUMWORDS_TESTS_EXPECTED_BLOCKS_H

// The report blocks of 25 (octal 31), as they reach a UTF-8 console.

namespace numwords {
namespace test {

constexpr const char* russian_block_25 =
    "по-русски: \n"
    "25 в десятичной системе.\n"
    "31 в восьмеричной системе.\n"
    "двадцать пять в десятичной системе.\n"
    "тридцать один в восьмеричной системе.\n";

constexpr const char* english_block_25 =
    "in english: \n"
    "25 in decimal system.\n"
    "31 in octal system.\n"
    "twenty five in decimal system.\n"
    "thirty one in octal system.\n";

}  // namespace test
}  // namespace numwords

#endif
