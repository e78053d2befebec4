#ifndef NUMWORDS_TRANSLATOR_OPERAND_VALUE_H
#define NUMWORDS_TRANSLATOR_OPERAND_VALUE_H

#include <cstdint>

#include "translator/Amount.h"
#include "translator/Date.h"

namespace numwords {

// What an operand gives, as its kind reads it; a speller reads the field of its kind alone.
struct Operand_Value {
  // A whole number: of the report 1 to 9999999999999, of the words alone -9999999999999 to it.
  std::int64_t number = 0;
  Amount amount;
  Date date;  // a date, or a year alone

  static Operand_Value Of_Number(std::int64_t number) {
    Operand_Value value;
    value.number = number;
    return value;
  }
  static Operand_Value Of_Amount(const Amount& amount) {
    Operand_Value value;
    value.amount = amount;
    return value;
  }
  static Operand_Value Of_Date(const Date& date) {
    Operand_Value value;
    value.date = date;
    return value;
  }
};

}  // namespace numwords

#endif
