#ifndef NUMWORDS_TRANSLATOR_OPERAND_VALUE_H
#define NUMWORDS_TRANSLATOR_OPERAND_VALUE_H

#include <cstdint>

#include "translator/Amount.h"
#include "translator/Date.h"

namespace numwords {

// What an operand gives, as its kind reads it; a speller reads the field of its kind alone.
struct Operand_Value {
  // A whole number: of the report 1 to 9999999999999, of the words alone -9999999999999 to it;
  // of a decimal fraction, its whole part.
  std::int64_t number = 0;
  // A number of the words alone written with a decimal mark: the digits after it as they were
  // written, 1 to 6 of them ("2,50" is 2 and 50 in 2 places); no places for a whole number.
  std::int32_t fraction = 0;
  int fraction_places = 0;
  // The sign of a decimal fraction, which a whole part of 0 cannot hold ("-0,5"); a whole
  // number's sign is that of `number`.
  bool negative = false;
  Amount amount;
  Date date;  // a date, or a year alone

  static Operand_Value Of_Number(std::int64_t number) {
    Operand_Value value;
    value.number = number;
    return value;
  }
  // A decimal fraction: its sign, whole part, and the digits after the mark in `places`.
  static Operand_Value Of_Fraction(bool negative, std::int64_t whole, std::int32_t fraction,
                                   int places) {
    Operand_Value value;
    value.number = negative ? -whole : whole;
    value.negative = negative;
    value.fraction = fraction;
    value.fraction_places = places;
    return value;
  }
  bool Has_Fraction() const { return fraction_places > 0; }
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
