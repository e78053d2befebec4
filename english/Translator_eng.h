/*
 * Declares a translator that holds one number's decimal and octal digits between Init and Display,
 * and clears them through Clear.
 */
#ifndef NUMWORDS_ENGLISH_TRANSLATOR_ENG_H
#define NUMWORDS_ENGLISH_TRANSLATOR_ENG_H

#include <boost/shared_ptr.hpp>

#include "english/Dictionary_eng.h"
#include "translator/Translator_base.h"

namespace numwords {

// The English translator, with Dictionary_eng's words.
class Translator_eng : public Translator_base {
 public:
  Translator_eng();
  ~Translator_eng() override {}

  bool Print_Words(std::ostream& out, Word_List word_list) override;
  bool Translate(Digit_List digits, Word_List word_list) override;
  void Display(std::ostream& out) override;
  bool Init(boost::shared_ptr<Storage_Values> storage) override;
  bool Clear() override;

 private:
  // Created empty by the constructor and passed to Load_Digit_Lists by Init, so the pointers are
  // set before any loading.
  Digit_List decimal_digits;
  Digit_List octal_digits;
  boost::shared_ptr<Dictionary_eng> dictionary;
  Word_List words;
};

}  // namespace numwords

#endif
