#ifndef NUMWORDS_TESTS_EXPECTED_BLOCKS_H
#define NUMWORDS_TESTS_EXPECTED_BLOCKS_H

// What the dialogue writes, as it reaches a UTF-8 console: its prompt, its refusals and the
// report of 25 (octal 31).

#include <string>

namespace numwords {
namespace test {

// `text` with each "\n" as "\r\n", as a terminal or a Windows console shows a line end.
inline std::string With_Crlf(const std::string& text) {
  std::string shown;
  for (const char c : text) {
    if (c == '\n') shown += '\r';
    shown += c;
  }
  return shown;
}

constexpr const char* prompt_line = "Введите число: \n";
// The prompts of an amount (-a), a date (--date) and a year (--year).
constexpr const char* amount_prompt_line = "Введите сумму: \n";
constexpr const char* date_prompt_line = "Введите дату: \n";
constexpr const char* year_prompt_line = "Введите год: \n";

// The lines that refuse a number, without their line end.
constexpr const char* size_line =
    "Size of value is more than 13 symbols or not all symbols are digits. Please enter less value.";
constexpr const char* zero_line =
    "All digits in input value are equal 0. Please enter the correct value.";
constexpr const char* not_digits_line =
    "There are not all symbols are digits. Please enter the correct value.";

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

// What the dialogue writes after its prompt for a number it accepts: its two report blocks, each
// after an empty line, and an empty line.
inline std::string Report(const std::string& russian_block, const std::string& english_block) {
  return "\n" + russian_block + "\n" + english_block + "\n";
}

inline std::string Report_Of_25() { return Report(russian_block_25, english_block_25); }

// What the dialogue writes after its prompt for a number it refuses with `line`.
inline std::string Refusal(const std::string& line) { return line + "\n"; }

}  // namespace test
}  // namespace numwords

#endif
