// On POSIX systems the terminal takes the character set of the user's locale.
#include <algorithm>
#include <stdexcept>

#include "console/Character_Set_Decoder.h"
#include "console/Code_Page_Converter.h"
#include "console/Console_Text.h"
#include "console/Locale_Character_Set.h"
#include "console/Quoted_Text.h"
#include "console/Windows_1251_Forms.h"

namespace numwords {
namespace {

// One for the whole process, made at the first byte that is not ASCII: a run that writes English
// alone never makes it.
Windows_1251_Forms& Forms() {
  static Windows_1251_Forms forms(Locale_Character_Set().c_str());
  return forms;
}

// Whether every byte of `text` is ASCII, the same in the character sets of terminals.
bool Ascii(const std::string& text) {
  // Every byte's high bit at once, without a branch a byte.
  unsigned bits = 0;
  for (const char byte : text) bits |= static_cast<unsigned char>(byte);
  return bits < 0x80;
}

// `utf8_text` in the locale's character set, each character that the set lacks as '?'.
std::string In_Locale_Set(const std::string& utf8_text) {
  std::string converted;
  for (std::size_t i = 0; i < utf8_text.size();) {
    const auto lead = static_cast<unsigned char>(utf8_text[i]);
    if (lead < 0x80) {
      converted += utf8_text[i++];
      continue;
    }
    const std::size_t size = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    converted += Forms().Utf8_Form(utf8_text.substr(i, size));
    i += size;
  }
  return converted;
}

// No text before the texts that Write_Converted converts: the words alone pay nothing for a lead.
struct No_Lead {
  static const char* data() { return nullptr; }
  static std::size_t size() { return 0; }
};

// Writes `lead`, a std::string already in the locale's character set or No_Lead, and `texts` one
// after another, converted, with one write; nothing at all, and failbit, when a byte of any text
// has no character, so that a line is never cut short at a bad byte.
template <class Lead>
void Write_Converted(std::ostream& out, const Lead& lead, const std::string* texts,
                     std::size_t count) {
  Windows_1251_Forms* forms = nullptr;
  std::size_t size = 0;
  for (std::size_t i = 0; i < count; ++i) size += texts[i].size();
  // A form's room for each byte: on the stack for a line of the report.
  const std::size_t room = lead.size() + Windows_1251_Forms::longest_form * size;
  char on_stack[1024];
  std::string on_heap;
  char* converted = on_stack;
  if (room > sizeof on_stack) {
    on_heap.resize(room);
    converted = &on_heap[0];
  }
  char* end = std::copy(lead.data(), lead.data() + lead.size(), converted);
  for (std::size_t i = 0; i < count; ++i) {
    for (const char byte : texts[i]) {
      // ASCII is the same in the character sets of terminals.
      if (static_cast<unsigned char>(byte) < 0x80) {
        *end++ = byte;
        continue;
      }
      if (forms == nullptr) forms = &Forms();
      if (!forms->Append(static_cast<unsigned char>(byte), end)) {
        out.setstate(std::ios::failbit);
        return;
      }
    }
  }
  // Into the stream's buffer, as write puts it there, but without write's sentry around it, which
  // costs the words of a number alone a measurable share (bench/README.md). As write does, a
  // stream that is not good is left as it is.
  const std::streamsize length = end - converted;
  if (out.good() && out.rdbuf()->sputn(converted, length) != length) {
    out.setstate(std::ios::badbit);
  }
}

// What the user typed, shown safely. It is in the locale's character set, and so are the escapes
// that stand for some of its bytes: it goes out as it is.
void Write_Quoted(std::ostream& out, const std::string& typed, std::size_t shown_bytes) {
  // One for the whole process, made at the first quote.
  static Character_Set_Decoder decoder(Locale_Character_Set());
  out << Quoted_Text(typed, shown_bytes, decoder);
}

}  // namespace

void Console_Write(std::ostream& out, const std::string& windows_1251_text) {
  Write_Converted(out, No_Lead(), &windows_1251_text, 1);
}

void Console_Write(std::ostream& out, const std::vector<std::string>& windows_1251_texts) {
  Write_Converted(out, No_Lead(), windows_1251_texts.data(), windows_1251_texts.size());
}

void Console_Write_With_Lead(std::ostream& out, const std::string& utf8_lead,
                             const std::vector<std::string>& windows_1251_texts) {
  // ASCII alone reads no locale, as the words of English alone do not.
  if (Ascii(utf8_lead) || Locale_Character_Set() == "UTF-8") {
    Write_Converted(out, utf8_lead, windows_1251_texts.data(), windows_1251_texts.size());
    return;
  }
  Write_Converted(out, In_Locale_Set(utf8_lead), windows_1251_texts.data(),
                  windows_1251_texts.size());
}

void Console_Write_Typed(std::ostream& out, const std::string& typed) { out << typed; }

void Keep_Standard_Line_Ends() {}

void Console_Write_Argument(std::ostream& out, const std::string& argument) {
  Write_Quoted(out, argument, quoted_bytes);
}

void Console_Write_Input(std::ostream& out, const std::string& typed, std::size_t shown_bytes) {
  Write_Quoted(out, typed, shown_bytes);
}

std::string Utf8_From_Typed(const std::string& typed) {
  const std::string& character_set = Locale_Character_Set();
  if (character_set == "UTF-8") return typed;
  static Code_Page_Converter converter("UTF-8", character_set.c_str());
  std::string utf8;
  return converter.Convert(typed, utf8) ? utf8 : typed;
}

bool Utf8_Text_From_Typed(const std::string& typed, std::string& utf8) {
  // From UTF-8 too, which iconv checks as it copies.
  static Code_Page_Converter converter("UTF-8", Locale_Character_Set().c_str());
  std::string converted;
  if (!converter.Convert(typed, converted)) return false;
  utf8 = converted;
  return true;
}

bool Windows_1251_From_Typed(const std::string& utf8_text, std::string& windows_1251_form) {
  static Code_Page_Converter converter("CP1251", "UTF-8");
  std::string converted;
  if (!converter.Convert(utf8_text, converted)) return false;
  windows_1251_form = converted;
  return true;
}

bool Standard_Output_Holds(const std::string& windows_1251_text) {
  for (const char byte : windows_1251_text) {
    if (static_cast<unsigned char>(byte) < 0x80) continue;
    // A character that the set lacks has the form '?'.
    char form[Windows_1251_Forms::longest_form];
    char* end = form;
    if (!Forms().Append(static_cast<unsigned char>(byte), end)) return false;
    if (end - form == 1 && form[0] == '?') return false;
  }
  return true;
}

int Typed_No_Break_Space() {
  const std::string& character_set = Locale_Character_Set();
  if (character_set == "UTF-8") return -1;
  Code_Page_Converter converter(character_set.c_str(), "UTF-8");
  std::string space;
  if (!converter.Convert("\xC2\xA0", space) || space.size() != 1) return -1;
  return static_cast<unsigned char>(space[0]);
}

void Warn_Of_Missing_Locale(std::ostream& errors) {
  const std::string missing = Missing_Locale();
  if (missing.empty()) return;
  errors << "numwords: the locale '";
  Console_Write_Argument(errors, missing);
  errors << "' is not installed; writing UTF-8." << std::endl;
}

std::string Windows_1251_From_Utf8(const std::string& utf8_text) {
  std::string result;
  if (!Windows_1251_From_Typed(utf8_text, result)) {
    throw std::logic_error("text has no Windows-1251 form: " + utf8_text);
  }
  return result;
}

}  // namespace numwords
