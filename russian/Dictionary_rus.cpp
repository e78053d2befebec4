/*
 * Fills the word lists of one grammatical case from the declension tables. Each list is made by
 * choosing rows, taking the case's column and converting the words, so the order of the rows
 * becomes the index by which a word is later asked for.
 */
#include "russian/Dictionary_rus.h"

#include <boost/make_shared.hpp>
#include <cstddef>
#include <vector>

#include "russian/Declension_rus.h"

namespace numwords {
namespace {

namespace table = declension_rus;

// Pointers to `count` rows from `first`.
std::vector<const table::Case_Row*> Rows(const table::Case_Row* first, std::size_t count) {
  // The rows are arrays, which a vector cannot hold, so it keeps pointers; they stay valid because
  // the tables are static.
  std::vector<const table::Case_Row*> rows;
  rows.reserve(count);
  for (std::size_t i = 0; i < count; ++i) rows.push_back(first + i);
  return rows;
}

// The rows' words in one case, each with its space, in Windows-1251; the rows are UTF-8.
Word_Table In_Case(const std::vector<const table::Case_Row*>& rows, int case_index, bool yo) {
  Word_Table words = boost::make_shared<std::vector<std::string>>();
  for (const table::Case_Row* row : rows) {
    words->push_back(table::Windows_1251_Word((*row)[case_index], yo));
  }
  return words;
}

}  // namespace

Dictionary_rus::Dictionary_rus() : Dictionary_rus(Grammatical_Case::nominative) {}

Dictionary_rus::Dictionary_rus(Grammatical_Case grammatical_case, bool yo) {
  const auto c = static_cast<int>(grammatical_case);
  // Ten opens the list of tens, so that the tens digit less 1 is the index: 0 for "десять", 1 for
  // "двадцать". The teens therefore start at the table's row 1, "одиннадцать".
  std::vector<const table::Case_Row*> ten_to_ninety = {&table::teens[0]};
  for (const table::Case_Row& row : table::tens) ten_to_ninety.push_back(&row);
  units = In_Case(Rows(table::units, 9), c, yo);
  feminine_units = In_Case({&table::one_feminine, &table::two_feminine}, c, yo);
  teens = In_Case(Rows(table::teens + 1, 9), c, yo);
  tens = In_Case(ten_to_ninety, c, yo);
  hundreds = In_Case(Rows(table::hundreds, 9), c, yo);
  // The three rows of a scale word keep the order of Scale_Form's results, 0 to 2.
  thousands = In_Case(Rows(table::scales[0], 3), c, yo);
  millions = In_Case(Rows(table::scales[1], 3), c, yo);
  billions = In_Case(Rows(table::scales[2], 3), c, yo);
  trillions = In_Case(Rows(table::scales[3], 3), c, yo);
}

}  // namespace numwords
