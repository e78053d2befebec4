// At a console the text goes out as UTF-16 through WriteConsoleW, which shows every letter
// whatever the console's code pages are, and leaves them as they are. Redirected to a file or a
// pipe, it goes out as bytes of the console's output code page, or as UTF-8 when that page has
// no Cyrillic letters.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <stdexcept>

#include "console/Code_Page_Decoder.h"
#include "console/Console_Text.h"
#include "console/Output_Buffer.h"
#include "console/Quoted_Text.h"
#include "console/Windows_Code_Pages.h"

namespace numwords {
namespace {

const UINT windows_1251 = 1251;

// The console that the descriptor `fd` writes to, or nullptr for a file or a pipe.
HANDLE Console_Of_Descriptor(int fd) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

// The console that `out` writes to, or nullptr when it writes to a file, a pipe or memory. A
// standard stream of ours writes through an Output_Buffer on its descriptor.
HANDLE Console_Of(const std::ostream& out) {
  const auto* const buffer = dynamic_cast<const Output_Buffer*>(out.rdbuf());
  return buffer != nullptr ? Console_Of_Descriptor(buffer->Descriptor()) : nullptr;
}

bool Write_Console(HANDLE console, const std::wstring& text) {
  const wchar_t* rest = text.data();
  DWORD left = static_cast<DWORD>(text.size());
  while (left > 0) {
    DWORD written = 0;
    if (!WriteConsoleW(console, rest, left, &written, nullptr) || written == 0) return false;
    rest += written;
    left -= written;
  }
  return true;
}

// The same for every write of the run, so that its output is in one encoding throughout. A
// process without a console has no console code page; the OEM one stands in for it.
UINT Redirected_Code_Page() {
  static const UINT code_page = [] {
    const UINT console = GetConsoleOutputCP();
    return Code_Page_For_Russian(console != 0 ? console : GetOEMCP());
  }();
  return code_page;
}

// Writes `wide` to `out` as UTF-16 to a console, in the redirected code page to anything else;
// with `replacing`, a character that page lacks becomes its default character, '?'.
void Write_Wide(std::ostream& out, const std::wstring& wide, bool replacing) {
  std::string bytes;
  if (const HANDLE console = Console_Of(out)) {
    // What the stream holds goes first, so that the text keeps its place among the lines.
    if (out.flush() && !Write_Console(console, wide)) out.setstate(std::ios::badbit);
  } else if (Code_Page_From_Wide(Redirected_Code_Page(), wide, bytes, replacing)) {
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  } else {
    out.setstate(std::ios::failbit);
  }
}

// Writes `text`, bytes of `code_page`, as Write_Wide does; bytes that are no text of that page
// write nothing and fail `out`, or with `replacing` become the replacement character.
void Write_From(std::ostream& out, UINT code_page, const std::string& text, bool replacing) {
  std::wstring wide;
  if (Wide_From_Code_Page(code_page, text, wide, replacing)) {
    Write_Wide(out, wide, replacing);
  } else {
    out.setstate(std::ios::failbit);
  }
}

// What the user typed, bytes of `code_page`, shown safely and written as Write_From writes, with
// '?' for a character that the redirected code page lacks.
void Write_Quoted(std::ostream& out, UINT code_page, const std::string& typed,
                  std::size_t shown_bytes) {
  Code_Page_Decoder decoder(code_page);
  Write_From(out, code_page, Quoted_Text(typed, shown_bytes, decoder), true);
}

}  // namespace

void Console_Write(std::ostream& out, const std::string& windows_1251_text) {
  Write_From(out, windows_1251, windows_1251_text, false);
}

void Console_Write(std::ostream& out, const std::vector<std::string>& windows_1251_texts) {
  std::string text;
  for (const std::string& piece : windows_1251_texts) text += piece;
  Console_Write(out, text);
}

void Console_Write_With_Lead(std::ostream& out, const std::string& utf8_lead,
                             const std::vector<std::string>& windows_1251_texts) {
  std::string text;
  for (const std::string& piece : windows_1251_texts) text += piece;
  std::wstring lead;
  std::wstring words;
  if (!Wide_From_Code_Page(CP_UTF8, utf8_lead, lead, true) ||
      !Wide_From_Code_Page(windows_1251, text, words)) {
    out.setstate(std::ios::failbit);
    return;
  }
  // The lead's characters that the output's code page lacks become '?'; the words' letters are
  // all in it, as Redirected_Code_Page chooses it.
  Write_Wide(out, lead + words, true);
}

void Console_Write_Typed(std::ostream& out, const std::string& typed) {
  Write_From(out, CP_UTF8, typed, true);
}

void Keep_Standard_Line_Ends() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
}

void Console_Write_Argument(std::ostream& out, const std::string& argument) {
  Write_Quoted(out, CP_UTF8, argument, quoted_bytes);
}

void Console_Write_Input(std::ostream& out, const std::string& typed, std::size_t shown_bytes) {
  // The page that the console's input comes in; without a console, the OEM one stands in.
  const UINT console = GetConsoleCP();
  Write_Quoted(out, console != 0 ? console : GetOEMCP(), typed, shown_bytes);
}

// The arguments come as UTF-16 and are kept in UTF-8.
std::string Utf8_From_Typed(const std::string& typed) { return typed; }

int Typed_No_Break_Space() { return -1; }

bool Utf8_Text_From_Typed(const std::string& typed, std::string& utf8) {
  std::wstring wide;
  if (!Wide_From_Code_Page(CP_UTF8, typed, wide)) return false;
  utf8 = typed;
  return true;
}

bool Windows_1251_From_Typed(const std::string& utf8_text, std::string& windows_1251_form) {
  std::wstring wide;
  std::string converted;
  if (!Wide_From_Code_Page(CP_UTF8, utf8_text, wide) ||
      !Code_Page_From_Wide(windows_1251, wide, converted)) {
    return false;
  }
  windows_1251_form = converted;
  return true;
}

bool Standard_Output_Holds(const std::string& windows_1251_text) {
  const int standard_output = 1;
  if (Console_Of_Descriptor(standard_output) != nullptr) return true;
  std::wstring wide;
  std::string bytes;
  return Wide_From_Code_Page(windows_1251, windows_1251_text, wide) &&
         Code_Page_From_Wide(Redirected_Code_Page(), wide, bytes);
}

std::string Utf8_From_Wide(const wchar_t* text) {
  std::string utf8;
  // UTF-8 has a form for every character; a lone surrogate becomes U+FFFD.
  Code_Page_From_Wide(CP_UTF8, text, utf8);
  return utf8;
}

void Warn_Of_Missing_Locale(std::ostream& /*errors*/) {}

std::string Windows_1251_From_Utf8(const std::string& utf8_text) {
  std::string result;
  if (!Windows_1251_From_Typed(utf8_text, result)) {
    throw std::logic_error("text has no Windows-1251 form: " + utf8_text);
  }
  return result;
}

}  // namespace numwords
