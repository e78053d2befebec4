/*
 * Declares a translator that keeps one number's decimal and octal digits for the report and looks
 * its words up in a dictionary of its own.
 */
#ifndef NUMWORDS_RUSSIAN_TRANSLATOR_RUS_H
#define NUMWORDS_RUSSIAN_TRANSLATOR_RUS_H

#include <boost/shared_ptr.hpp>

#include "russian/Dictionary_rus.h"
#include "translator/Translator_base.h"

namespace numwords {

// The Russian translator, with Dictionary_rus's words in Windows-1251.
class Translator_rus : public Translator_base {
 public:
  Translator_rus();
  ~Translator_rus() override {}

  bool Print_Words(std::ostream& out, Word_List word_list) override;
  bool Translate(Digit_List digits, Word_List word_list) override;
  void Display(std::ostream& out) override;
  bool Init(boost::shared_ptr<Storage_Values> storage) override;
  bool Clear() override;

 private:
  // Init passes these to Load_Digit_Lists; Clear, which Print_Words also calls, hands them to
  // Clear_Lists.
  Digit_List decimal_digits;
  Digit_List octal_digits;
  boost::shared_ptr<Dictionary_rus> dictionary;
  Word_List words;
};

}  // namespace numwords

#endif
