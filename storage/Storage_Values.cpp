#include "storage/Storage_Values.h"

#include <algorithm>
#include <boost/lexical_cast.hpp>
#include <boost/make_shared.hpp>
#include <stdexcept>

namespace numwords {

Storage_Values::Storage_Values()
    : decimal_text(boost::make_shared<std::string>()),
      octal_text(boost::make_shared<std::string>()),
      value(0) {}

void Storage_Values::Set_Value(const std::int64_t& number) {
  // Both texts start empty, so a second call gives the new number's texts.
  decimal_text->clear();
  octal_text->clear();
  value = number;
  *decimal_text = boost::lexical_cast<std::string>(number);
  Check_Digits();
  if (!Decimal_To_Octal(number)) throw std::runtime_error("Can't convert Decimal to Octal value.");
}

void Storage_Values::Check_Digits() {
  const std::string& text = *decimal_text;
  const std::string::size_type first = text.find_first_not_of('0');
  if (first == std::string::npos) throw std::runtime_error(zero_message);
  const bool all_digits = std::all_of(text.begin() + static_cast<std::ptrdiff_t>(first), text.end(),
                                      [](char c) { return c >= '0' && c <= '9'; });
  if (!all_digits) throw std::runtime_error(not_digits_message);
}

void Storage_Values::Check_Value(std::int64_t number) {
  // The decimal text of zero is all zeros, and that of a negative number begins with its sign.
  if (number == 0) throw std::runtime_error(zero_message);
  if (number < 0) throw std::runtime_error(not_digits_message);
}

bool Storage_Values::Decimal_To_Octal(std::int64_t number) {
  for (; number >= 8; number /= 8) {
    octal_text->push_back(boost::lexical_cast<char>(static_cast<int>(number % 8)));
  }
  octal_text->push_back(boost::lexical_cast<char>(static_cast<int>(number)));
  std::reverse(octal_text->begin(), octal_text->end());
  return !octal_text->empty();
}

}  // namespace numwords
