// The console text write on Linux: UTF-8 through iconv.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/Character_Set_Decoder.h"
#include "console/Code_Page_Converter.h"
#include "console/Console_Text.h"
#include "console/Input_Buffer.h"
#include "console/Locale_Character_Set.h"
#include "console/Output_Buffer.h"
#include "console/Quoted_Text.h"
#include "console/Windows_1251_Forms.h"
#include "english/Translator_eng.h"
#include "tests/Test_Inputs.h"

namespace numwords {
namespace {

TEST(Console_Write_Posix, WritesUtf8) {
  const struct {
    std::string windows_1251;
    std::string utf8;
  } rows[] = {
      {"\xC2\xE2\xE5\xE4\xE8\xF2\xE5 25: ", "Введите 25: "},
      // The first byte that is not ASCII, and the last ASCII one.
      {"\x80\x7F", "Ђ\x7F"},
      // The longest UTF-8 forms of Windows-1251 bytes, three bytes each, in a long text.
      {test::Repeated("\x88\x85\x99", 500), test::Repeated("€…™", 500)},
      {"", ""},
  };
  for (const auto& row : rows) {
    std::ostringstream out;
    Console_Write(out, row.windows_1251);
    EXPECT_EQ(out.str(), row.utf8) << row.utf8.substr(0, 20);
    EXPECT_TRUE(out.good());
  }
}

TEST(Console_Write_Posix, ByteWithoutACharacterSetsFailbitAndWritesNothing) {
  // 0x98 is the one byte that Windows-1251 leaves unassigned. The text goes out whole or not at
  // all, so a line is never cut short at a bad byte.
  std::ostringstream out;
  Console_Write(out,
                "ab\x98"
                "cd");
  EXPECT_TRUE(out.fail());
  EXPECT_EQ(out.str(), "");
}

// Texts written as one go out whole or not at all, as one text does.
TEST(Console_Write_Posix, TextsWithAByteWithoutACharacterWriteNothing) {
  std::ostringstream out;
  Console_Write(out, std::vector<std::string>{"one ", "\x98", "two "});
  EXPECT_TRUE(out.fail());
  EXPECT_EQ(out.str(), "");
}

// A Windows-1251 byte's form in a character set: its bytes there, one to four, '?' where the set
// lacks the character, none for the byte without a character; the same at the second use.
TEST(Windows_1251_Forms, FormInTheCharacterSet) {
  const struct {
    const char* character_set;
    unsigned char byte;
    bool has_form;
    std::string form;
  } rows[] = {
      {"KOI8-R", 0xE6, true, "\xd6"},               // ж
      {"UTF-8", 0x88, true, "€"},                   // three bytes
      {"GB18030", 0x80, true, "\x81\x30\xd1\x35"},  // Ђ, in four
      {"ISO-8859-1", 0xE6, true, "?"},              // no Cyrillic there
      {"KOI8-R", 0x98, false, ""},
  };
  for (const auto& row : rows) {
    Windows_1251_Forms forms(row.character_set);
    for (int use = 1; use <= 2; ++use) {
      char converted[8] = {};
      char* end = converted;
      EXPECT_EQ(forms.Append(row.byte, end), row.has_form) << row.character_set << ", use " << use;
      EXPECT_EQ(std::string(converted, end), row.form) << row.character_set << ", use " << use;
    }
  }
}

// The terminal's character set for a locale's CODESET: UTF-8 for ASCII, whatever the system
// calls it, and for a set that iconv does not know; any other set as it is.
TEST(Terminal_Character_Set, IsUtf8ForAsciiAndForSetsIconvLacks) {
  const struct {
    const char* codeset;
    const char* terminal;
  } rows[] = {
      {"ANSI_X3.4-1968", "UTF-8"},  // glibc's
      {"US-ASCII", "UTF-8"},        // macOS's and the BSDs'
      {"ASCII", "UTF-8"},           // musl's
      {"UTF-8", "UTF-8"},          {"KOI8-R", "KOI8-R"}, {"NUMWORDS-NO-SUCH-SET", "UTF-8"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(Terminal_Character_Set(row.codeset), row.terminal) << row.codeset;
  }
}

TEST(Code_Page_Converter, ConversionTheSystemLacksThrowsALogicError) {
  EXPECT_THROW(Code_Page_Converter("NUMWORDS-NO-SUCH-CODE", "UTF-8"), std::logic_error);
}

TEST(Console_Write_Posix, PrintWordsReportsAWordItCannotConvert) {
  Translator_eng translator;
  std::ostringstream out;
  EXPECT_FALSE(translator.Print_Words(out, test::Words({"\x98 "})));
}

// A text is judged in its own character set: a byte is a letter in one and a control or no
// character in another. Without iconv's conversion, every byte above 0x7F is no character.
TEST(Character_Set_Decoder, ReadsTheCharacterSetThatIconvNames) {
  const struct {
    const char* character_set;
    std::string text;
    std::string shown;
  } rows[] = {
      {"KOI8-R", "\xc1\x9b\x1b", "\xc1\x9b\\x1b"},  // а and ⌡: characters there
      {"ISO-8859-5", "\xd6\x9b", "\xd6\\x9b"},      // ж, the 8-bit CSI
      {"CP1251", "\xe6\x98", "\xe6\\x98"},          // ж, the one byte without a character
      // The no-break space (between two а) and the soft hyphen, as their code points in every set.
      {"KOI8-R", "\xc1\x9a\xc1", "\xc1\\u{A0}\xc1"},
      {"CP1251", "\xa0\xad", "\\u{A0}\\u{AD}"},
      {"ISO-8859-5", "\xa0\xad", "\\u{A0}\\u{AD}"},
      {"UTF-8", "\xd0\xb6\xc2\x9b", "\xd0\xb6\\xc2\\x9b"},
      {"NUMWORDS-NO-SUCH-CODE", "a\\\xd0\xb6\x1b", "a\\\\\\xd0\\xb6\\x1b"},
  };
  for (const auto& row : rows) {
    Character_Set_Decoder decoder(row.character_set);
    EXPECT_EQ(Quoted_Text(row.text, 80, decoder), row.shown) << row.character_set;
  }
}

// Over a descriptor: the bytes of a pipe, and the errno of a read that fails, here a directory's.
TEST(Input_Buffer_Posix, ReadsADescriptor) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  ASSERT_EQ(write(ends[1], "25\n", 3), 3);
  close(ends[1]);
  Input_Buffer piped(ends[0]);
  const std::string text = test::Rest_Of(piped);
  close(ends[0]);
  EXPECT_EQ(text, "25\n");
  EXPECT_EQ(piped.Error(), 0);

  const int directory = open("/", O_RDONLY);
  ASSERT_GE(directory, 0);
  Input_Buffer unreadable(directory);
  EXPECT_EQ(unreadable.Get(), Input_Buffer::end);
  close(directory);
  EXPECT_EQ(unreadable.Error(), EISDIR);
}

// The size of the file open at `fd`: what has been written to it.
long long Written(int fd) {
  struct stat status {};
  EXPECT_EQ(fstat(fd, &status), 0);
  return static_cast<long long>(status.st_size);
}

// Nothing goes out before the buffer is full, and then the whole buffer in one write: a file's
// size is a multiple of 64 KiB until the stream is flushed or the buffer destroyed.
TEST(Output_Buffer_Posix, WritesWholeBuffersThenTheRestAtAFlushAndAtTheEnd) {
  char path[] = "/tmp/numwords-output-XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  unlink(path);
  const long long block = 1 << 16;
  const std::string text(200000, 'x');
  const long long flushed = block + 1 + static_cast<long long>(text.size());
  {
    Output_Buffer buffer(fd);
    std::ostream out(&buffer);
    out.write(text.data(), block);
    EXPECT_EQ(Written(fd), 0) << "a full buffer";
    out << 'y';
    EXPECT_EQ(Written(fd), block) << "a character past it";
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    EXPECT_EQ(Written(fd), 4 * block) << "a text of several buffers";
    out << std::flush;
    EXPECT_EQ(Written(fd), flushed) << "a flush";
    out << "the rest";
    EXPECT_TRUE(out.good());
    EXPECT_EQ(buffer.Error(), 0);
  }
  EXPECT_EQ(Written(fd), flushed + 8) << "the end";
  std::string last(9, '\0');
  EXPECT_EQ(pread(fd, &last[0], last.size(), flushed - 1), 9);
  EXPECT_EQ(last, "xthe rest");
  close(fd);
}

// A write that fails fails the stream and keeps its errno, at a flush and at a full buffer.
TEST(Output_Buffer_Posix, WriteThatFailsFailsTheStreamWithItsError) {
  const int fd = open("/dev/full", O_WRONLY);
  ASSERT_GE(fd, 0);
  for (const bool flushed : {true, false}) {
    Output_Buffer buffer(fd);
    std::ostream out(&buffer);
    if (flushed) {
      out << "25" << std::flush;
    } else {
      out << std::string((1 << 16) + 1, '7');
    }
    EXPECT_TRUE(out.bad()) << flushed;
    EXPECT_EQ(buffer.Error(), ENOSPC) << flushed;
  }
  close(fd);
}

}  // namespace
}  // namespace numwords
