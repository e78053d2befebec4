#ifndef NUMWORDS_TRANSLATOR_SHARED_OPERATIONS_H
#define NUMWORDS_TRANSLATOR_SHARED_OPERATIONS_H

// The parts of Init, Print_Words and Clear that both languages carry out alike.

#include <ostream>

#include "storage/Storage_Values.h"
#include "translator/Lists.h"

namespace numwords {

// Appends the digit values of the storage's decimal and octal texts to the two lists; a
// character that is not a digit throws boost::bad_lexical_cast. True when both lists hold digits.
bool Load_Digit_Lists(const Storage_Values& storage, const Digit_List& decimal_digits,
                      const Digit_List& octal_digits);

// Writes each element through the console text write, one after another, nothing between them.
void Write_Word_List(std::ostream& out, const Word_List& word_list);

// Empties the three lists; true when they are empty afterwards, which they always are.
bool Clear_Lists(const Word_List& words, const Digit_List& decimal_digits,
                 const Digit_List& octal_digits);

}  // namespace numwords

#endif
