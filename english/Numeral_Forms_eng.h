#ifndef NUMWORDS_ENGLISH_NUMERAL_FORMS_ENG_H
#define NUMWORDS_ENGLISH_NUMERAL_FORMS_ENG_H

#include <cstdint>
#include <string>
#include <vector>

#include "english/Dictionary_eng.h"
#include "translator/Lists.h"
#include "translator/Numeral_Form.h"
#include "translator/Numeral_Words.h"
#include "translator/Word_Table.h"

namespace numwords {

// The English numeral in one form: the cardinal, or the ordinal, whose last word is made an
// ordinal ("twenty first", "one hundredth", "one thousand first", "one millionth"). English
// numerals have no gender or case. With the form's hyphens, the compounds of tens and units are
// one word ("twenty-one", "twenty-first").
class Numeral_Forms_eng : public Numeral_Words {
 public:
  explicit Numeral_Forms_eng(const Numeral_Form& form);

  bool Translate(const Digit_List& digits, const Word_List& word_list) const override;
  const std::string& Minus() const override { return minus; }

  // Appends the words of `number`, at least 0, to `words`, as Translate does: zero is
  // zero, or zeroth.
  void Append_Number(std::int64_t number, std::vector<std::string>& words) const;

  // The ordinals. Index i: of the digit i + 1; of 10 + i; of (i + 2) * 10. Of the scales, 0:
  // hundredth; i = 1 to 4: of 1000 to the power i.
  const std::string& Get_Units(int index) const { return Word_At(units, index); }
  const std::string& Get_Teens(int index) const { return Word_At(teens, index); }
  const std::string& Get_Tens(int index) const { return Word_At(tens, index); }
  const std::string& Get_Scales(int index) const { return Word_At(scales, index); }

 private:
  // The words of `digits`; a list of one 0 is zero.
  void Append_Words(const std::vector<int>& digits, std::vector<std::string>& words) const;

  bool ordinal;
  bool hyphens;
  std::string zero;  // "zero ", or "zeroth "
  std::string minus = "minus ";
  Dictionary_eng cardinals;
  // Of the ordinal only.
  Word_Table units;
  Word_Table teens;
  Word_Table tens;
  Word_Table scales;
  mutable std::vector<int> number_digits;  // of Append_Number's number, made anew for each
};

}  // namespace numwords

#endif
