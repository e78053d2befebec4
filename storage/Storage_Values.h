#ifndef NUMWORDS_STORAGE_STORAGE_VALUES_H
#define NUMWORDS_STORAGE_STORAGE_VALUES_H

#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <string>

namespace numwords {

// The refusal of a number whose text is not all digits; the dialogue's refusal of such input too.
inline constexpr char not_digits_message[] =
    "There are not all symbols are digits. Please enter the correct value.";
// The refusal of zero.
inline constexpr char zero_message[] =
    "All digits in input value are equal 0. Please enter the correct value.";

// The number of a run with its decimal and octal texts. Refuses zero and negative numbers; the
// upper bound is the caller's.
class Storage_Values {
 public:
  Storage_Values();

  // Stores `number` and makes both texts anew. Throws std::runtime_error if it is not accepted.
  void Set_Value(const std::int64_t& number);

  // Throws the refusal that Set_Value gives `number` if it is not accepted, without making or
  // storing anything: for the words of a number, which need none of the texts.
  static void Check_Value(std::int64_t number);

  boost::shared_ptr<const std::string> Get_Decimal_Text() const { return decimal_text; }
  boost::shared_ptr<const std::string> Get_Octal_Text() const { return octal_text; }

 private:
  void Check_Digits();
  // Appends the octal digits of `number` (at least 1) to octal_text and returns true. It is never
  // false, as it appends at least one digit: the result is kept for the class's contract.
  bool Decimal_To_Octal(std::int64_t number);

  boost::shared_ptr<std::string> decimal_text;
  boost::shared_ptr<std::string> octal_text;
  std::int64_t value;  // the number: written by Set_Value, read by nothing, kept for the contract
};

}  // namespace numwords

#endif
