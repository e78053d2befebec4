#ifndef NUMWORDS_STORAGE_STORAGE_VALUES_H
#define NUMWORDS_STORAGE_STORAGE_VALUES_H

#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <string>

namespace numwords {

// The number of a run with its decimal and octal texts. Refuses zero and negative numbers; the
// upper bound is the caller's.
class Storage_Values {
 public:
  Storage_Values();

  // Stores `number` and makes both texts anew. Throws std::runtime_error if it is not accepted.
  void Set_Value(const std::int64_t& number);

  boost::shared_ptr<const std::string> Get_Decimal_Text() const { return decimal_text; }
  boost::shared_ptr<const std::string> Get_Octal_Text() const { return octal_text; }

 private:
  void Check_Digits();
  // Appends the octal digits of `number` (at least 1) to octal_text.
  bool Decimal_To_Octal(std::int64_t number);

  boost::shared_ptr<std::string> decimal_text;
  boost::shared_ptr<std::string> octal_text;
  std::int64_t value;
};

}  // namespace numwords

#endif
