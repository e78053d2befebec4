// libFuzzer target: any bytes as the standard input of one dialogue. What must hold for every
// input is worked out here independently of the program: how the stream reads the number, the
// digits in both bases, and the words, which come from ICU's spellout.
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>

#include "driver/Dialogue.h"
#include "driver/Operand_Reports.h"
#include "tests/Expected_Blocks.h"
#include "tests/Icu_Spellout.h"
#include "tests/Test_Inputs.h"

namespace {

const std::int64_t largest = 9999999999999;

using numwords::test::not_digits_line;
using numwords::test::prompt_line;
using numwords::test::size_line;
using numwords::test::zero_line;

// What reading a signed 64-bit number from the input comes to: the accepted number, or the line
// that refuses the input.
struct Reading {
  std::int64_t number = 0;
  const char* refusal = nullptr;
};

bool Blank(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The number is the whole line: a byte-order mark at the start, blanks and empty lines skipped,
// one optional sign, decimal digits, and then nothing but blanks up to the line's end or the
// input's. A command-line argument is read the same way, and holds no line end.
Reading Read(const std::string& input, bool argument = false) {
  if (argument && input.find('\n') != std::string::npos) return {0, not_digits_line};
  const std::string mark = "\xEF\xBB\xBF";
  std::size_t i = input.compare(0, mark.size(), mark) == 0 ? mark.size() : 0;
  while (i < input.size() && Blank(static_cast<unsigned char>(input[i]))) ++i;
  bool negative = false;
  if (i < input.size() && (input[i] == '+' || input[i] == '-')) negative = input[i++] == '-';
  const std::size_t first_digit = i;
  std::uint64_t magnitude = 0;
  bool beyond_64_bits = false;
  const std::uint64_t limit = std::numeric_limits<std::int64_t>::max();
  for (; i < input.size() && input[i] >= '0' && input[i] <= '9'; ++i) {
    const std::uint64_t digit = static_cast<std::uint64_t>(input[i] - '0');
    if (magnitude > (limit - digit) / 10) beyond_64_bits = true;
    if (!beyond_64_bits) magnitude = magnitude * 10 + digit;
  }
  if (i == first_digit) return {0, not_digits_line};
  for (; i < input.size() && input[i] != '\n'; ++i) {
    if (!Blank(static_cast<unsigned char>(input[i]))) return {0, not_digits_line};
  }
  if (negative) return {0, magnitude == 0 && !beyond_64_bits ? zero_line : not_digits_line};
  if (beyond_64_bits || magnitude > static_cast<std::uint64_t>(largest)) return {0, size_line};
  if (magnitude == 0) return {0, zero_line};
  return {static_cast<std::int64_t>(magnitude), nullptr};
}

struct Spellers {
  numwords::test::Icu_Spellout english{"en"};
  numwords::test::Icu_Spellout russian{"ru"};
};

const Spellers& The_Spellers() {
  static const Spellers spellers;
  return spellers;
}

// The whole dialogue that accepts `number`, as a UTF-8 console shows it.
std::string Report(std::int64_t number) {
  std::ostringstream octal_text;
  octal_text << std::oct << number;
  const std::string decimal = std::to_string(number);
  const std::string octal = octal_text.str();
  const std::int64_t octal_read_as_decimal = std::stoll(octal);
  const Spellers& spell = The_Spellers();
  return std::string(prompt_line) + "\n" +                                            //
         "по-русски: \n" +                                                            //
         decimal + " в десятичной системе.\n" +                                       //
         octal + " в восьмеричной системе.\n" +                                       //
         spell.russian.Words(number) + " в десятичной системе.\n" +                   //
         spell.russian.Words(octal_read_as_decimal) + " в восьмеричной системе.\n" +  //
         "\n" +                                                                       //
         "in english: \n" +                                                           //
         decimal + " in decimal system.\n" +                                          //
         octal + " in octal system.\n" +                                              //
         spell.english.Words(number) + " in decimal system.\n" +                      //
         spell.english.Words(octal_read_as_decimal) + " in octal system.\n" +         //
         "\n";
}

// The characters that a quote shows as "\u{X}", as ICU classes them: the format characters, the
// line and paragraph separators, and the spaces but U+0020.
bool Shown_As_Code_Point(UChar32 code_point) {
  const auto type = static_cast<UCharCategory>(u_charType(code_point));
  return type == U_FORMAT_CHAR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR ||
         (type == U_SPACE_SEPARATOR && code_point != 0x20);
}

// Whether `shown`, what the program shows of what the user typed, is safe at a terminal: UTF-8
// without a control character, a format character, a separator or a space but U+0020, as ICU
// reads it; and into `undone`, the bytes it stands for, once its escapes are undone: "\\" a
// backslash, "\xHH" (lower-case) the byte HH, "\u{X}" (capital hex digits, without leading
// zeros) the UTF-8 of the code point X, which must be one that is shown so.
bool Undo_Escapes(const std::string& shown, std::string& undone) {
  const std::string hex_digits = "0123456789abcdef";
  const std::string capital_hex_digits = "0123456789ABCDEF";
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] != '\\') {
      undone += shown[i];
    } else if (shown.compare(i, 2, "\\\\") == 0) {
      undone += '\\';
      ++i;
    } else if (shown.compare(i, 2, "\\x") == 0 && i + 4 <= shown.size() &&
               hex_digits.find(shown[i + 2]) != std::string::npos &&
               hex_digits.find(shown[i + 3]) != std::string::npos) {
      undone +=
          static_cast<char>(hex_digits.find(shown[i + 2]) * 16 + hex_digits.find(shown[i + 3]));
      i += 3;
    } else if (shown.compare(i, 3, "\\u{") == 0) {
      const std::size_t close = shown.find('}', i + 3);
      if (close == std::string::npos || close == i + 3 || close > i + 9 || shown[i + 3] == '0') {
        return false;
      }
      UChar32 code_point = 0;
      for (std::size_t digit = i + 3; digit < close; ++digit) {
        const std::size_t value = capital_hex_digits.find(shown[digit]);
        if (value == std::string::npos) return false;
        code_point = code_point * 16 + static_cast<UChar32>(value);
      }
      if (code_point > 0x10FFFF || !Shown_As_Code_Point(code_point)) return false;
      icu::UnicodeString(code_point).toUTF8String(undone);
      i = close;
    } else {
      return false;
    }
  }
  // ICU reads each byte of no character as U+FFFD, whose UTF-8 differs from `shown`.
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(shown);
  std::string utf8;
  if (text.toUTF8String(utf8) != shown) return false;
  for (std::int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
    const UChar32 character = text.char32At(i);
    if (character < 0x20 || (character >= 0x7F && character <= 0x9F)) return false;
    if (Shown_As_Code_Point(character)) return false;
  }
  return true;
}

// Whether `shown` is `typed` shown safely and faithfully: all of it, or, when it is longer than
// the 80 bytes that a quote shows, the whole characters of its first 80 bytes and then "...".
bool Shown_Safely(const std::string& shown, const std::string& typed) {
  const std::size_t shown_bytes = 80;
  std::string undone;
  if (typed.size() <= shown_bytes) return Undo_Escapes(shown, undone) && undone == typed;
  const std::string cut = "...";
  if (shown.size() < cut.size() || shown.compare(shown.size() - cut.size(), cut.size(), cut) != 0 ||
      !Undo_Escapes(shown.substr(0, shown.size() - cut.size()), undone)) {
    return false;
  }
  // A character of up to four bytes across the cut is left out whole.
  return undone.size() <= shown_bytes && undone.size() + 3 >= shown_bytes &&
         typed.compare(0, undone.size(), undone) == 0;
}

// Whether `refusal` is the line "numwords: '<shown>': <message>" with `typed` shown safely.
bool Refusal_Shows(const std::string& refusal, const std::string& typed, const char* message) {
  const std::string before = "numwords: '";
  const std::string after = "': " + std::string(message) + "\n";
  const std::size_t framing = before.size() + after.size();
  return refusal.size() >= framing && refusal.compare(0, before.size(), before) == 0 &&
         refusal.compare(refusal.size() - after.size(), after.size(), after) == 0 &&
         Shown_Safely(refusal.substr(before.size(), refusal.size() - framing), typed);
}

// Shows the case and stops; libFuzzer keeps the input as a crash file.
void Fail(const std::string& what, const std::string& input, const std::string& output) {
  std::cerr << what << "\n--- input (" << input.size() << " bytes)\n"
            << input << "\n--- output\n"
            << output << '\n';
  std::abort();
}

}  // namespace

// The expected texts are UTF-8, which the program writes in a UTF-8 locale, whatever the
// environment's own locale is.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  setenv("LC_ALL", "C.UTF-8", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  numwords::Input_Buffer in(numwords::test::Reading(input));
  std::ostringstream out;
  std::ostringstream errors;
  int waits = 0;
  const int status = numwords::Run_Dialogue(in, out, errors, [&waits](std::ostream&) { ++waits; });

  const Reading reading = Read(input);
  const std::string expected =
      reading.refusal ? std::string(prompt_line) + reading.refusal + "\n" : Report(reading.number);
  const int expected_status = reading.refusal ? 1 : 0;
  if (status != expected_status) {
    Fail("exit status " + std::to_string(status) + ", expected " + std::to_string(expected_status),
         input, out.str());
  }
  if (out.str() != expected) Fail("output differs; expected:\n" + expected, input, out.str());
  if (waits != 1) Fail(std::to_string(waits) + " waits for a key, expected 1", input, out.str());
  if (!errors.str().empty()) Fail("standard error: " + errors.str(), input, out.str());

  // The same bytes as a command-line argument, which cannot hold a NUL: the report without the
  // prompt and its empty line, or the refusal on standard error.
  if (input.find('\0') != std::string::npos) return 0;
  std::ostringstream report;
  std::ostringstream refusals;
  numwords::Input_Buffer no_input(numwords::test::Reading(""));
  const int argument_status =
      numwords::Report_Operands({input.c_str()}, no_input, report, refusals);
  const Reading argument = Read(input, true);
  const std::string expected_report =
      argument.refusal ? "" : Report(argument.number).substr(std::string(prompt_line).size() + 1);
  const std::string refusal = refusals.str();
  if (argument_status != (argument.refusal ? 1 : 0) || report.str() != expected_report ||
      (argument.refusal ? !Refusal_Shows(refusal, input, argument.refusal) : !refusal.empty())) {
    Fail("as an argument: status " + std::to_string(argument_status) + ", refusal " + refusal +
             "expected:\n" + expected_report +
             (argument.refusal ? "numwords: '<shown safely>': " + std::string(argument.refusal)
                               : ""),
         input, report.str());
  }
  return 0;
}
