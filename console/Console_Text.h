#ifndef NUMWORDS_CONSOLE_CONSOLE_TEXT_H
#define NUMWORDS_CONSOLE_CONSOLE_TEXT_H

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace numwords {

// Writes a Windows-1251 text to `out` as the console shows it: on POSIX systems in the character
// set of the user's locale (Locale_Character_Set: UTF-8 in the C locale), with '?' for a
// character that set lacks; on Windows, UTF-16 to a console, and the console's code page, or
// UTF-8 where that page has no Cyrillic letters, to a file or a pipe. A text that cannot be
// converted writes nothing and sets failbit on `out`; on Windows, a write to the console that
// fails sets badbit. On POSIX, an iconv that cannot convert from Windows-1251 to UTF-8 at all
// throws std::logic_error: a fault of the system's set-up, not of the user's input, and so no
// std::runtime_error.
void Console_Write(std::ostream& out, const std::string& windows_1251_text);

// Writes Windows-1251 texts one after another as Console_Write writes their concatenation.
void Console_Write(std::ostream& out, const std::vector<std::string>& windows_1251_texts);

// Writes a UTF-8 text of the program's own, such as the digits of --brackets grouped by U+202F,
// which has no Windows-1251 form, and then Windows-1251 texts, as Console_Write writes their
// concatenation and with one write: each character of `utf8_lead` that the output's character
// set lacks as '?', and nothing at all when a byte of the texts has no character.
void Console_Write_With_Lead(std::ostream& out, const std::string& utf8_lead,
                             const std::vector<std::string>& windows_1251_texts);

// The most bytes of what the user typed that a quote of it shows: an argument, an option, an
// option's value, a line of standard input.
constexpr std::size_t quoted_bytes = 80;

// Writes a command-line argument as it was typed, shown safely (Quoted_Text): each byte of a
// control character and each byte that is no character as "\xHH", a backslash as "\\", a
// character that shows nothing or a space other than U+0020 as "\u{XXXX}", every other character
// as it is. On POSIX systems it is read in the locale's character set and its bytes go out as
// they are; on Windows, where the arguments come as UTF-16 and are kept in UTF-8, it is read as
// UTF-8 and written the way Console_Write writes, with '?' for a character that the code page
// lacks. When it holds more than `quoted_bytes` bytes, only the characters that lie whole within
// its first `quoted_bytes` are written, and then "...".
void Console_Write_Argument(std::ostream& out, const std::string& argument);

// The most bytes that one character takes in the character sets of consoles (UTF-8, GB18030).
constexpr std::size_t longest_character = 4;

// Writes text read from standard input, such as a refused line, as it was typed, shown safely as
// Console_Write_Argument shows an argument: on Windows it is read in the console's input code
// page. When `typed` holds more than `shown_bytes` bytes, only the characters that lie whole
// within its first `shown_bytes` are written, and then "...": `typed` is then the line's first
// `shown_bytes + longest_character` bytes at least, or the whole line, so that the character at
// the cut can be judged.
void Console_Write_Input(std::ostream& out, const std::string& typed, std::size_t shown_bytes);

// What the user typed as an argument, such as the value of an option, in UTF-8, so that it can be
// matched with names in UTF-8: on POSIX systems converted from the locale's character set (its
// bytes as they are where they are no text of that set), on Windows as it is.
std::string Utf8_From_Typed(const std::string& typed);

// The byte that stands for a no-break space (U+00A0) in what the user types, where a character
// takes one byte (0xA0 in CP1251 and ISO-8859-5, 0x9A in KOI8-R); -1 where it takes more, as in
// UTF-8.
int Typed_No_Break_Space();

// What the user typed as an argument, as Utf8_From_Typed takes it, into `utf8`; false, with
// `utf8` left as it is, where it is no text of the locale's character set; on Windows, where the
// arguments come as UTF-16 and are kept in UTF-8, no UTF-8 text.
bool Utf8_Text_From_Typed(const std::string& typed, std::string& utf8);

// A UTF-8 text that the user gave, such as a form of --noun, in the Windows-1251 bytes the
// program keeps in memory, into `windows_1251_form`; false, with it left as it is, for a
// character that Windows-1251 lacks.
bool Windows_1251_From_Typed(const std::string& utf8_text, std::string& windows_1251_form);

// Whether Console_Write writes each character of a Windows-1251 text to standard output as it
// is: on POSIX systems, whether the locale's character set has them all; on Windows, always to
// a console, and else whether the code page of a redirected output has them all.
bool Standard_Output_Holds(const std::string& windows_1251_text);

// Tells on `errors`, in a line of its own, that the locale which the environment names for the
// character set (LC_ALL, else LC_CTYPE, else LANG) is not installed, so that the text goes out in
// UTF-8: "numwords: the locale 'ru_RU.CP1251' is not installed; writing UTF-8.", the name shown
// as an argument is, and flushed, so that it comes before any other output. Nothing where the
// locale loads, is C or POSIX, or none is named; nothing on Windows, which takes its code pages
// from the system, not from a locale.
void Warn_Of_Missing_Locale(std::ostream& errors);

// Writes what the user typed as an argument, such as a title, as text of the output: on POSIX
// systems its bytes as they are, in the locale's character set, which is the output's; on
// Windows, where the arguments are kept in UTF-8, as Console_Write_With_Lead writes its lead.
void Console_Write_Typed(std::ostream& out, const std::string& typed);

// Makes standard input and standard output carry their bytes as they are, line ends included,
// for a file whose records are copied: on Windows they leave the C run-time's text mode, which
// turns "\r\n" into "\n" and back; elsewhere they are so already.
void Keep_Standard_Line_Ends();

#ifdef _WIN32
// A UTF-16 text, such as a command-line argument, in UTF-8.
std::string Utf8_From_Wide(const wchar_t* text);
#endif

// Turns a UTF-8 text from our own sources into the Windows-1251 bytes the program keeps in
// memory. Throws std::logic_error for a text that is not UTF-8 or has no Windows-1251 form, or,
// on POSIX, when iconv cannot convert from UTF-8 to Windows-1251: faults of the program or of
// the system, never of the user's input.
std::string Windows_1251_From_Utf8(const std::string& utf8_text);

}  // namespace numwords

#endif
