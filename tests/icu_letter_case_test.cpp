// The case of a word's first letter, which --first-letter and the amounts set, against ICU's
// case mapping of each Windows-1251 byte, read by ICU's own converter: the Latin letters, а to я
// and ё take their capital or small letter, every other byte stays.
#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>

#include <memory>
#include <string>

#include "translator/First_Letter_Case.h"

namespace numwords {
namespace {

struct Converter_Closer {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};

// The letters whose case the program sets: Basic Latin and the Russian alphabet.
bool Russian_Or_Latin_Letter(UChar32 c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0x0410 && c <= 0x044F) ||
         c == 0x0401 || c == 0x0451;
}

TEST(First_Letter_Case, EachByteAsIcuMapsItsCharacter) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<UConverter, Converter_Closer> converter(ucnv_open("windows-1251", &status));
  ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
  // What ICU's Windows-1251 byte is of a character, or -1 for none.
  const auto byte_of = [&converter](UChar32 c) {
    UChar unit = static_cast<UChar>(c);
    char byte = '\0';
    UErrorCode error = U_ZERO_ERROR;
    const int32_t size = ucnv_fromUChars(converter.get(), &byte, 1, &unit, 1, &error);
    return U_SUCCESS(error) && size == 1 ? static_cast<unsigned char>(byte) : -1;
  };
  int letters = 0;
  for (int byte = 1; byte < 256; ++byte) {
    const char in = static_cast<char>(byte);
    UChar unit = 0;
    UErrorCode error = U_ZERO_ERROR;
    const int32_t units = ucnv_toUChars(converter.get(), &unit, 1, &in, 1, &error);
    const UChar32 c = U_SUCCESS(error) && units == 1 ? unit : -1;
    const bool letter = Russian_Or_Latin_Letter(c);
    letters += letter ? 1 : 0;
    const int capital = letter ? byte_of(u_toupper(c)) : byte;
    const int small = letter ? byte_of(u_tolower(c)) : byte;
    // The byte first, then the rest of the word, which stays as it is.
    const std::string word = std::string(1, in) + "\xE0z";
    std::string capitalised = word;
    Capitalise(capitalised);
    EXPECT_EQ(capitalised, std::string(1, static_cast<char>(capital)) + "\xE0z") << byte;
    std::string made_small = word;
    Make_Small(made_small);
    EXPECT_EQ(made_small, std::string(1, static_cast<char>(small)) + "\xE0z") << byte;
  }
  // 52 Latin letters, 66 Cyrillic ones.
  EXPECT_EQ(letters, 52 + 66);
  std::string empty;
  Capitalise(empty);
  Make_Small(empty);
  EXPECT_EQ(empty, "");
}

}  // namespace
}  // namespace numwords
