#include "translator/Shared_Operations.h"

#include <boost/lexical_cast.hpp>
#include <cstddef>
#include <string>

#include "console/Console_Text.h"

namespace numwords {
namespace {

void Append_Digits(const std::string& text, std::vector<int>& digits) {
  digits.reserve(digits.size() + text.size());
  for (const char c : text) {
    // Anything but a digit still goes through the conversion, for its bad_lexical_cast.
    digits.push_back(c >= '0' && c <= '9' ? c - '0' : boost::lexical_cast<int>(c));
  }
}

}  // namespace

bool Load_Digit_Lists(const Storage_Values& storage, const Digit_List& decimal_digits,
                      const Digit_List& octal_digits) {
  // Both lists are loaded before either is checked.
  Append_Digits(*storage.Get_Decimal_Text(), *decimal_digits);
  Append_Digits(*storage.Get_Octal_Text(), *octal_digits);
  return !decimal_digits->empty() && !octal_digits->empty();
}

void Write_Word_List(std::ostream& out, const Word_List& word_list) {
  // One write for the whole list: each console write costs far more than a word's bytes.
  const std::vector<std::string>& pieces = *word_list;
  if (pieces.size() == 1) {
    Console_Write(out, pieces.front());
    return;
  }
  std::size_t size = 0;
  for (const std::string& piece : pieces) size += piece.size();
  if (size == 0) return;
  std::string text;
  text.reserve(size);
  for (const std::string& piece : pieces) text += piece;
  Console_Write(out, text);
}

bool Clear_Lists(const Word_List& words, const Digit_List& decimal_digits,
                 const Digit_List& octal_digits) {
  words->clear();
  decimal_digits->clear();
  octal_digits->clear();
  return words->empty() && decimal_digits->empty() && octal_digits->empty();
}

}  // namespace numwords
