#ifndef NUMWORDS_TRANSLATOR_NUMBER_DIGITS_H
#define NUMWORDS_TRANSLATOR_NUMBER_DIGITS_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "translator/Number_Form.h"
#include "translator/Operand_Value.h"

namespace numwords {

// A number in digits as a language sets it in text, in UTF-8: the sign "-", the whole part
// grouped by threes once it has enough digits, and a decimal fraction's digits as they were
// written after the language's mark. Russian groups from five digits up ("5000", "12 500"), as
// Мильчин's Справочник издателя и автора sets numbers, with the separator chosen; English groups
// with commas from four ("1,234").
class Number_Digits {
 public:
  static Number_Digits Russian(Digit_Group_Mark mark);
  static Number_Digits English();

  // Appends the digits of a number of the words alone: its sign, its whole part and its
  // fraction.
  void Append_Number(const Operand_Value& value, std::string& text) const;

  // Appends the digits of a whole number of 0 or more, such as an amount's whole part.
  void Append_Whole(std::int64_t whole, std::string& text) const;

 private:
  Number_Digits(const char* group_separator, std::int64_t grouped_from_value, char decimal_mark)
      : separator(group_separator),
        separator_size(std::strlen(group_separator)),
        grouped_from(grouped_from_value),
        mark(decimal_mark) {}

  const char* separator;  // between the groups
  std::size_t separator_size;
  std::int64_t grouped_from;  // the least whole part that is grouped
  char mark;                  // before the digits of a fraction
};

}  // namespace numwords

#endif
