#ifndef NUMWORDS_ENGLISH_FRACTION_WORDS_ENG_H
#define NUMWORDS_ENGLISH_FRACTION_WORDS_ENG_H

#include <cstddef>
#include <string>
#include <vector>

#include "english/Numeral_Forms_eng.h"
#include "translator/Operand_Value.h"
#include "translator/Speller.h"
#include "translator/Text_Style.h"

namespace numwords {

// An English decimal fraction as it is read aloud: the whole part's cardinal, "point", and each
// digit after the mark as a word of its own, zero as "zero" ("twenty one point zero five").
class Fraction_Words_eng : public Speller {
 public:
  explicit Fraction_Words_eng(const Text_Style& style);

  // Every word is the numeral's.
  std::size_t Spell(const Operand_Value& value, std::vector<std::string>& words) const override;

 private:
  Numeral_Forms_eng cardinal;  // of the whole part and of each digit
};

}  // namespace numwords

#endif
