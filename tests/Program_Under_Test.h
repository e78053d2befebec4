#ifndef NUMWORDS_TESTS_PROGRAM_UNDER_TEST_H
#define NUMWORDS_TESTS_PROGRAM_UNDER_TEST_H

// The program that the process tests start, and how it writes text when its output is redirected.
// By default: the binary of this build, writing UTF-8 with "\n" line ends. A Windows build is
// run through an emulator and writes its console's code page (empty for UTF-8) with "\r\n":
//   NUMWORDS_PROGRAM=numwords.exe NUMWORDS_EMULATOR=wine64 NUMWORDS_CONSOLE_CODE_PAGE=CP866
//   NUMWORDS_LINE_END=CRLF
// A terminal test of a Windows build sets its console's two code pages apart with the program
// that NUMWORDS_SET_CODE_PAGES names (numwords_set_code_pages.exe of that build's tests).

#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/Expected_Blocks.h"

namespace numwords {
namespace test {

struct Program_Under_Test {
  std::vector<std::string> command;
  std::string code_page;  // iconv's name for it; empty for UTF-8
  bool crlf = false;

  // The command that runs the program with `arguments`.
  std::vector<std::string> Command(const std::vector<std::string>& arguments = {}) const {
    std::vector<std::string> words = command;
    words.insert(words.end(), arguments.begin(), arguments.end());
    return words;
  }
};

// `words` as exec and posix_spawn take them, ending in a null pointer; the pointers are into
// `words`, which must outlive them.
inline std::vector<char*> Argv(const std::vector<std::string>& words) {
  std::vector<char*> argv(words.size() + 1, nullptr);
  std::transform(words.begin(), words.end(), argv.begin(),
                 [](const std::string& word) { return const_cast<char*>(word.c_str()); });
  return argv;
}

inline std::string Environment(const char* name, const char* fallback = "") {
  const char* value = std::getenv(name);
  return value ? value : fallback;
}

inline const Program_Under_Test& The_Program() {
  static const Program_Under_Test program = [] {
    Program_Under_Test p;
    const std::string emulator = Environment("NUMWORDS_EMULATOR");
    if (!emulator.empty()) p.command.push_back(emulator);
    p.command.push_back(Environment("NUMWORDS_PROGRAM", NUMWORDS_BINARY));
    p.code_page = Environment("NUMWORDS_CONSOLE_CODE_PAGE");
    p.crlf = Environment("NUMWORDS_LINE_END") == "CRLF";
    return p;
  }();
  return program;
}

// `text`, UTF-8 or of the character set that iconv names `from`, in the code page that iconv
// names `code_page`, into `converted`; false when the page lacks one of its characters.
inline bool Convert(const std::string& text, const std::string& code_page, std::string& converted,
                    const std::string& from = "UTF-8") {
  iconv_t cd = iconv_open(code_page.c_str(), from.c_str());
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1))  // NOLINT(performance-no-int-to-ptr): iconv's
      << from << " -> " << code_page;           // failure value
  // Four bytes for each byte of `text` hold it in any of these code pages and in UTF-8.
  converted.assign(4 * text.size(), '\0');
  char* in = const_cast<char*>(text.data());
  std::size_t in_left = text.size();
  char* out = &converted[0];
  std::size_t out_left = converted.size();
  const bool done = iconv(cd, &in, &in_left, &out, &out_left) == 0;
  iconv_close(cd);
  converted.resize(converted.size() - out_left);
  return done;
}

// `utf8` in the code page that iconv names `code_page`; as it is for an empty name.
inline std::string In_Code_Page(const std::string& utf8, const std::string& code_page) {
  if (code_page.empty()) return utf8;
  std::string converted;
  EXPECT_TRUE(Convert(utf8, code_page, converted)) << code_page << ": " << utf8;
  return converted;
}

// What the UTF-8 text `utf8` becomes when the program writes it to a file or a pipe: in its
// console's code page, with its line ends.
inline std::string Redirected(const std::string& utf8) {
  const Program_Under_Test& target = The_Program();
  const std::string text = In_Code_Page(utf8, target.code_page);
  return target.crlf ? With_Crlf(text) : text;
}

// The same for a text that holds what the user typed, which the program shows with '?' for each
// character that the code page lacks.
inline std::string Redirected_Typed(const std::string& utf8) {
  const Program_Under_Test& target = The_Program();
  std::string text;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t size = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const std::string character = utf8.substr(i, size);
    i += size;
    std::string converted;
    if (target.code_page.empty()) {
      text += character;
    } else {
      text += Convert(character, target.code_page, converted) ? converted : "?";
    }
  }
  return target.crlf ? With_Crlf(text) : text;
}

// True when the program runs inside an emulator: the process the tests see, with its memory, its
// signals and its terminal's mode, is then the emulator's.
inline bool Emulated() { return The_Program().command.size() > 1; }

}  // namespace test
}  // namespace numwords

#endif
