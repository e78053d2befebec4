/*
 * Holds the Russian word forms as constant UTF-8 tables, with the rules that choose among them.
 * Counted_Noun turns a count's class and the case asked into a number and a case, from which
 * Counted_Form takes a noun's word and which Fraction_Part_Form adapts to adjectives. Ordinals are
 * instead joined from a stem and an ending. Windows_1251_Word comes last, once a form is chosen.
 * The enumerators of Grammatical_Case and Ending serve as indexes, so their order and that of the
 * columns and rows must change together.
 */
#include "russian/Declension_rus.h"

#include <string>

#include "console/Console_Text.h"

namespace numwords {
namespace declension_rus {

// Combining_Form knows the row of "один" by its address, so that row must stay at index 0.
const Case_Row units[9] = {
    {"один", "одного", "одному", "один", "одним", "одном"},
    {"два", "двух", "двум", "два", "двумя", "двух"},
    {"три", "трёх", "трём", "три", "тремя", "трёх"},
    {"четыре", "четырёх", "четырём", "четыре", "четырьмя", "четырёх"},
    {"пять", "пяти", "пяти", "пять", "пятью", "пяти"},
    {"шесть", "шести", "шести", "шесть", "шестью", "шести"},
    {"семь", "семи", "семи", "семь", "семью", "семи"},
    {"восемь", "восьми", "восьми", "восемь", "восемью", "восьми"},
    {"девять", "девяти", "девяти", "девять", "девятью", "девяти"},
};
const Case_Row one_feminine = {"одна", "одной", "одной", "одну", "одной", "одной"};
const Case_Row one_neuter = {"одно", "одного", "одному", "одно", "одним", "одном"};
// Differs from the masculine row in the nominative and the accusative alone, "две" for "два"; the
// other four cases are the same words.
const Case_Row two_feminine = {"две", "двух", "двум", "две", "двумя", "двух"};

// Row 0 is ten itself, so 11 is row 1. A reader that wants only 11 to 19 has to start one row
// later, as Dictionary_rus does.
const Case_Row teens[10] = {
    {"десять", "десяти", "десяти", "десять", "десятью", "десяти"},
    {"одиннадцать", "одиннадцати", "одиннадцати", "одиннадцать", "одиннадцатью", "одиннадцати"},
    {"двенадцать", "двенадцати", "двенадцати", "двенадцать", "двенадцатью", "двенадцати"},
    {"тринадцать", "тринадцати", "тринадцати", "тринадцать", "тринадцатью", "тринадцати"},
    {"четырнадцать", "четырнадцати", "четырнадцати", "четырнадцать", "четырнадцатью",
     "четырнадцати"},
    {"пятнадцать", "пятнадцати", "пятнадцати", "пятнадцать", "пятнадцатью", "пятнадцати"},
    {"шестнадцать", "шестнадцати", "шестнадцати", "шестнадцать", "шестнадцатью", "шестнадцати"},
    {"семнадцать", "семнадцати", "семнадцати", "семнадцать", "семнадцатью", "семнадцати"},
    {"восемнадцать", "восемнадцати", "восемнадцати", "восемнадцать", "восемнадцатью",
     "восемнадцати"},
    {"девятнадцать", "девятнадцати", "девятнадцати", "девятнадцать", "девятнадцатью",
     "девятнадцати"},
};

// From 50 to 80 both halves of the word decline ("пятьюдесятью"), while 40 and 90 have one form
// for every case but the nominative and the accusative. The row of 90, index 7, is another that
// Combining_Form finds by its address.
const Case_Row tens[8] = {
    {"двадцать", "двадцати", "двадцати", "двадцать", "двадцатью", "двадцати"},
    {"тридцать", "тридцати", "тридцати", "тридцать", "тридцатью", "тридцати"},
    {"сорок", "сорока", "сорока", "сорок", "сорока", "сорока"},
    {"пятьдесят", "пятидесяти", "пятидесяти", "пятьдесят", "пятьюдесятью", "пятидесяти"},
    {"шестьдесят", "шестидесяти", "шестидесяти", "шестьдесят", "шестьюдесятью", "шестидесяти"},
    {"семьдесят", "семидесяти", "семидесяти", "семьдесят", "семьюдесятью", "семидесяти"},
    {"восемьдесят", "восьмидесяти", "восьмидесяти", "восемьдесят", "восемьюдесятью",
     "восьмидесяти"},
    {"девяносто", "девяноста", "девяноста", "девяносто", "девяноста", "девяноста"},
};

// The genitive column is also the source of ordinal stems: Hundred_Ordinal reads "двухсот" from it
// for "двухсотый", so an edit there changes the ordinals of 200 to 900 as well.
const Case_Row hundreds[9] = {
    {"сто", "ста", "ста", "сто", "ста", "ста"},
    {"двести", "двухсот", "двумстам", "двести", "двумястами", "двухстах"},
    {"триста", "трёхсот", "трёмстам", "триста", "тремястами", "трёхстах"},
    {"четыреста", "четырёхсот", "четырёмстам", "четыреста", "четырьмястами", "четырёхстах"},
    {"пятьсот", "пятисот", "пятистам", "пятьсот", "пятьюстами", "пятистах"},
    {"шестьсот", "шестисот", "шестистам", "шестьсот", "шестьюстами", "шестистах"},
    {"семьсот", "семисот", "семистам", "семьсот", "семьюстами", "семистах"},
    {"восемьсот", "восьмисот", "восьмистам", "восемьсот", "восемьюстами", "восьмистах"},
    {"девятьсот", "девятисот", "девятистам", "девятьсот", "девятьюстами", "девятистах"},
};

// After 2 to 4 the nominative and the accusative take the genitive singular, and every other
// case the plural; after 5 and more, the genitive plural and the plural.
const Case_Row scales[4][3] = {
    {{"тысяча", "тысячи", "тысяче", "тысячу", "тысячей", "тысяче"},
     {"тысячи", "тысяч", "тысячам", "тысячи", "тысячами", "тысячах"},
     {"тысяч", "тысяч", "тысячам", "тысяч", "тысячами", "тысячах"}},
    {{"миллион", "миллиона", "миллиону", "миллион", "миллионом", "миллионе"},
     {"миллиона", "миллионов", "миллионам", "миллиона", "миллионами", "миллионах"},
     {"миллионов", "миллионов", "миллионам", "миллионов", "миллионами", "миллионах"}},
    {{"миллиард", "миллиарда", "миллиарду", "миллиард", "миллиардом", "миллиарде"},
     {"миллиарда", "миллиардов", "миллиардам", "миллиарда", "миллиардами", "миллиардах"},
     {"миллиардов", "миллиардов", "миллиардам", "миллиардов", "миллиардами", "миллиардах"}},
    {{"триллион", "триллиона", "триллиону", "триллион", "триллионом", "триллионе"},
     {"триллиона", "триллионов", "триллионам", "триллиона", "триллионами", "триллионах"},
     {"триллионов", "триллионов", "триллионам", "триллионов", "триллионами", "триллионах"}},
};

const char* const bare_thousand_instrumental = "тысячью";
const char* const zero_ordinal = "нулев";
const char* const minus = "минус";

const Case_Row zero = {"ноль", "ноля", "нолю", "ноль", "нолём", "ноле"};

// With no `few` form given, the pointer is nullptr, and Counted_Form falls back to the genitive
// singular after 2 to 4: "два процента".
const Noun percent = {
    Gender::masculine,
    {"процент", "процента", "проценту", "процент", "процентом", "проценте"},
    {"проценты", "процентов", "процентам", "проценты", "процентами", "процентах"}};

const char* const months[12] = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                                "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
const Case_Row year = {"год", "года", "году", "год", "годом", "году"};

namespace {

// The cases in which a count of 2 and more is followed by the genitive: "два рубля", "вижу пять
// рублей".
bool Genitive_After_Count(Grammatical_Case grammatical_case) {
  return grammatical_case == Grammatical_Case::nominative ||
         grammatical_case == Grammatical_Case::accusative;
}

}  // namespace

// For 22, a `few` count, the nominative gives the genitive singular, "рубля", and the dative the
// dative plural, "рублям". For 25, a `many` count, they give "рублей" and "рублям". The class
// `one` leaves the switch for the last return, the singular of the case asked.
Noun_Form Counted_Noun(Count_Class count_class, Grammatical_Case grammatical_case) {
  // True for the accusative too, in spite of the name: both cases put the noun in the genitive
  // after 2 and more.
  const bool nominative = Genitive_After_Count(grammatical_case);
  switch (count_class) {
    case Count_Class::one:
      break;
    case Count_Class::few:
      if (nominative) return {false, Grammatical_Case::genitive};
      return {true, grammatical_case};
    case Count_Class::many:
      return {true, nominative ? Grammatical_Case::genitive : grammatical_case};
    case Count_Class::whole_group:
      return {true, Grammatical_Case::genitive};
    case Count_Class::fraction:
      return {false, Grammatical_Case::genitive};
  }
  return {false, grammatical_case};
}

const char* Counted_Form(const Noun& noun, Count_Class count_class,
                         Grammatical_Case grammatical_case) {
  // Outside the nominative and the accusative the `few` form must not be used: the dative after 2
  // is the ordinary plural, "белорусским рублям", which Counted_Noun finds below.
  if (noun.few != nullptr && count_class == Count_Class::few &&
      Genitive_After_Count(grammatical_case)) {
    return noun.few;
  }
  const Noun_Form form = Counted_Noun(count_class, grammatical_case);
  const Case_Row& row = form.plural ? noun.plural : noun.singular;
  return row[static_cast<int>(form.grammatical_case)];
}

// Its form has to be chosen by Fraction_Part_Form. Counted_Form would take the genitive singular
// after 2 and give "две целой" for "две целых".
const Noun whole_part = {Gender::feminine,
                         {"целая", "целой", "целой", "целую", "целой", "целой"},
                         {"целые", "целых", "целым", "целые", "целыми", "целых"}};

const Ordinal_Stem denominators[6] = {
    {"десят", Ending::hard},        {"сот", Ending::hard},       {"тысячн", Ending::hard},
    {"десятитысячн", Ending::hard}, {"стотысячн", Ending::hard}, {"миллионн", Ending::hard},
};

// In the nominative, 2 comes back from Counted_Noun as the genitive singular; the genitive is not
// the case asked, so the plural is set: "целых". 1 comes back as the nominative singular and stays
// "целая". 5 and 0 are already genitive plural, and setting the plural again changes nothing.
Noun_Form Fraction_Part_Form(std::int64_t count, Grammatical_Case grammatical_case) {
  Noun_Form form = Counted_Noun(Count_Class_Of(count), grammatical_case);
  // The singular of another case than the one asked is the noun's genitive after 2 to 4.
  if (form.grammatical_case != grammatical_case) form.plural = true;
  return form;
}

const Ordinal_Stem unit_ordinals[9] = {
    {"перв", Ending::hard},      {"втор", Ending::stressed},  {"трет", Ending::third},
    {"четвёрт", Ending::hard},   {"пят", Ending::hard},       {"шест", Ending::stressed},
    {"седьм", Ending::stressed}, {"восьм", Ending::stressed}, {"девят", Ending::hard},
};

const Ordinal_Stem teen_ordinals[10] = {
    {"десят", Ending::hard},       {"одиннадцат", Ending::hard},  {"двенадцат", Ending::hard},
    {"тринадцат", Ending::hard},   {"четырнадцат", Ending::hard}, {"пятнадцат", Ending::hard},
    {"шестнадцат", Ending::hard},  {"семнадцат", Ending::hard},   {"восемнадцат", Ending::hard},
    {"девятнадцат", Ending::hard},
};

// Only 40 has a stressed ending, "сороковой"; the other tens take the hard one, "двадцатый".
const Ordinal_Stem ten_ordinals[8] = {
    {"двадцат", Ending::hard},     {"тридцат", Ending::hard},    {"сороков", Ending::stressed},
    {"пятидесят", Ending::hard},   {"шестидесят", Ending::hard}, {"семидесят", Ending::hard},
    {"восьмидесят", Ending::hard}, {"девяност", Ending::hard},
};

const Ordinal_Stem scale_ordinals[4] = {
    {"тысячн", Ending::hard},
    {"миллионн", Ending::hard},
    {"миллиардн", Ending::hard},
    {"триллионн", Ending::hard},
};

// The first index is the Ending, in the order of its enumerators. Hard and stressed differ only in
// the masculine nominative and accusative, "ый" against "ой", so a wrong kind in a stem table
// shows in those two cases alone.
const Case_Row endings[3][4] = {
    // hard
    {{"ый", "ого", "ому", "ый", "ым", "ом"},
     {"ая", "ой", "ой", "ую", "ой", "ой"},
     {"ое", "ого", "ому", "ое", "ым", "ом"},
     {"ые", "ых", "ым", "ые", "ыми", "ых"}},
    // stressed
    {{"ой", "ого", "ому", "ой", "ым", "ом"},
     {"ая", "ой", "ой", "ую", "ой", "ой"},
     {"ое", "ого", "ому", "ое", "ым", "ом"},
     {"ые", "ых", "ым", "ые", "ыми", "ых"}},
    // third
    {{"ий", "ьего", "ьему", "ий", "ьим", "ьем"},
     {"ья", "ьей", "ьей", "ью", "ьей", "ьей"},
     {"ье", "ьего", "ьему", "ье", "ьим", "ьем"},
     {"ьи", "ьих", "ьим", "ьи", "ьими", "ьих"}},
};

std::string Spelled(const std::string& word, bool yo) {
  std::string spelled = word;
  if (yo) return spelled;
  const std::string yo_letter = "ё";
  // Both letters take two bytes in UTF-8, and the search resumes at the replaced letter, which no
  // longer matches, so the loop moves on and ends. A word with no "ё" comes back unchanged. A
  // capital "Ё" is not looked for.
  for (std::size_t at = spelled.find(yo_letter); at != std::string::npos;
       at = spelled.find(yo_letter, at)) {
    spelled.replace(at, yo_letter.size(), "е");
  }
  return spelled;
}

// The respelling has to come before the conversion: Spelled looks for the two UTF-8 bytes of "ё",
// which Windows-1251 writes as one. `after` is joined in between, so it is converted but never
// respelled.
std::string Windows_1251_Word(const std::string& word, bool yo, const char* after) {
  return Windows_1251_From_Utf8(Spelled(word, yo) + after);
}

// The stem "трет" of kind `third` with gender 1 and case 1 takes "ьей" and gives "третьей". The
// result is still UTF-8, keeps any "ё" of the stem and has no space after it.
std::string With_Ending(const Ordinal_Stem& stem, int gender_index, int case_index) {
  const auto ending = static_cast<std::size_t>(stem.ending);
  return std::string(stem.stem) + endings[ending][gender_index][case_index];
}

Ordinal_Stem Hundred_Ordinal(std::size_t i) {
  // The genitive of "сто" is "ста", which is no ordinal stem, so 100 has its own. From i = 1 the
  // table serves: i = 2 gives "трёхсот". An index above 8 would read past the table.
  if (i == 0) return {"сот", Ending::hard};
  return {hundreds[i][static_cast<int>(Grammatical_Case::genitive)], Ending::hard};
}

// The exceptions are told by address, not by text, so `row` must be the table's own row: a copy of
// the row of "сто" would miss its test and give "ста". Other rows give the genitive, as "двух" for
// 2 and "сорока" for 40.
const char* Combining_Form(const Case_Row& row) {
  const auto nominative = static_cast<int>(Grammatical_Case::nominative);
  // Where the genitive would be одного-, девяноста-, ста-.
  if (&row == &units[0]) return one_neuter[nominative];
  if (&row == &tens[7] || &row == &hundreds[0]) return row[nominative];
  return row[static_cast<int>(Grammatical_Case::genitive)];
}

}  // namespace declension_rus
}  // namespace numwords
