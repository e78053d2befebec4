#ifndef NUMWORDS_TRANSLATOR_TEXT_STYLE_H
#define NUMWORDS_TRANSLATOR_TEXT_STYLE_H

namespace numwords {

// How the words of every kind are written, whatever their grammar: the style of the text.
struct Text_Style {
  // Russian as books write it: a thousand, million, billion or trillion counted by 1 alone
  // without its "одна" or "один" ("тысяча первый").
  bool literary = false;
  // Russian with ё where the word has it ("трёх"), as speech synthesis needs for the stress.
  bool yo = false;
  // English compounds of tens and units joined by a hyphen ("twenty-one").
  bool hyphens = false;
};

}  // namespace numwords

#endif
