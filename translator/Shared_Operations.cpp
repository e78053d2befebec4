#include "translator/Shared_Operations.h"

#include <boost/lexical_cast.hpp>
#include <string>

#include "console/Console_Text.h"

namespace numwords {
namespace {

void Append_Digits(const std::string& text, std::vector<int>& digits) {
  for (const char c : text) digits.push_back(boost::lexical_cast<int>(c));
}

}  // namespace

bool Load_Digit_Lists(const Storage_Values& storage, const Digit_List& decimal_digits,
                      const Digit_List& octal_digits) {
  Append_Digits(*storage.Get_Decimal_Text(), *decimal_digits);
  Append_Digits(*storage.Get_Octal_Text(), *octal_digits);
  return !decimal_digits->empty() && !octal_digits->empty();
}

void Write_Word_List(std::ostream& out, const Word_List& word_list) {
  // The elements one after another through one console text write: the bytes of a write for
  // each, with one conversion and one write for the lot.
  Console_Write(out, *word_list);
}

bool Clear_Lists(const Word_List& words, const Digit_List& decimal_digits,
                 const Digit_List& octal_digits) {
  words->clear();
  decimal_digits->clear();
  octal_digits->clear();
  return words->empty() && decimal_digits->empty() && octal_digits->empty();
}

}  // namespace numwords
