#ifndef NUMWORDS_RUSSIAN_DECLENSION_RUS_H
#define NUMWORDS_RUSSIAN_DECLENSION_RUS_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "translator/Numeral_Grammar.h"

namespace numwords {
namespace declension_rus {

// The words of the Russian numerals in every case, in UTF-8 without their trailing space, with ё
// where the word has it ("трёх"), which Spelled turns into е but where ё is asked for. Each word is
// written here alone: the report's dictionary, the forms of the cardinal and the ordinals and the
// amounts' nouns are made from these rows. A row is one word's six cases,
// nominative, genitive, dative, accusative, instrumental, prepositional: the accusative is that of
// an inanimate noun.
using Case_Row = const char* const[case_count];

// A word of these rows as it is written: with ё, as books and speech write it (`yo`), or with е
// for it, as documents and the report do ("трёх", "трех").
std::string Spelled(const std::string& word, bool yo);

// A word of these rows as the program keeps it: Spelled, in Windows-1251, and then `after`, its
// space, or nothing for a part of a fused word.
std::string Windows_1251_Word(const std::string& word, bool yo, const char* after = " ");

// Index i: the digit i + 1, masculine; and the feminine and neuter forms of 1 and 2.
extern const Case_Row units[9];
extern const Case_Row one_feminine;
extern const Case_Row one_neuter;
extern const Case_Row two_feminine;
// Index i: 10 + i; (i + 2) * 10; (i + 1) * 100.
extern const Case_Row teens[10];
extern const Case_Row tens[8];
extern const Case_Row hundreds[9];
// Index s: the scale word of group s + 2, thousand to trillion; f: its form after a count that
// ends in 1, in 2 to 4, in anything else (11 to 19 included).
extern const Case_Row scales[4][3];

// The instrumental of a thousand counted by no word, the numeral's "тысячью" ("с тысячью
// книгами"), where after a count it is the noun's "тысячей".
extern const char* const bare_thousand_instrumental;

// Which form of a scale word follows a count, from the count's last two digits: form 0 after
// 1 (тысяча), form 1 after 2 to 4 (тысячи), form 2 after anything else and after 11 to 19 (тысяч).
inline int Scale_Form(int last_digit, bool teen) {
  if (teen) return 2;
  if (last_digit == 1) return 0;
  if (last_digit >= 2 && last_digit <= 4) return 1;
  return 2;
}

// What a count asks of the noun it counts, the one rule of agreement that every counted noun
// maps to its forms: the currencies' and the percent's (Counted_Noun), the user's own noun. The
// first three are the scale words' forms (Scale_Form): a count that ends in 1 but not in 11, in 2
// to 4 but not in 12 to 14, any other count; then zero and a whole thousand, million, billion or
// trillion, which ask for the genitive plural ("тысяча рублей"), and a decimal fraction, which
// asks for the genitive singular ("одна десятая процента").
enum class Count_Class : std::uint8_t { one, few, many, whole_group, fraction };

const std::size_t count_class_count = 5;

// The class of `count`, of a decimal fraction's whole part with `fraction`; a negative count
// takes that of its absolute value ("минус один день").
inline Count_Class Count_Class_Of(std::int64_t count, bool fraction = false) {
  if (fraction) return Count_Class::fraction;
  const std::int64_t size = count < 0 ? -count : count;
  if (size % 1000 == 0) return Count_Class::whole_group;
  return static_cast<Count_Class>(Scale_Form(static_cast<int>(size % 10), size % 100 / 10 == 1));
}

// Zero, as an amount has it: "ноль рублей", "нолём рублей"; its ordinal, a stressed stem like
// второй's: нулевой, нулевая; and the word of a minus sign: "минус пять".
extern const Case_Row zero;
extern const char* const zero_ordinal;
extern const char* const minus;

// A noun that numbers count, with its gender, which the count's words take: its singular and its
// plural in every case. It may be a phrase, an adjective and its noun ("белорусский рубль"), or a
// noun and words that never change ("доллар США"), written whole in each form. After 2 to 4 in
// the nominative and the accusative a noun takes its genitive singular ("два рубля"), but an
// adjective before it the plural: the genitive after a masculine ("два белорусских рубля"), the
// nominative after a feminine ("две турецкие лиры"); `few` is that form, nullptr where it is the
// genitive singular.
struct Noun {
  Gender gender;
  Case_Row singular;
  Case_Row plural;
  const char* few = nullptr;
};

// The percent, a noun that numbers count as they count the currencies ("пять процентов").
extern const Noun percent;

// Which form of a noun follows a count of a class in a case, for its words and its digits alike
// ("21 рубль", "двадцати одного рубля", "22 рубля", "двадцати двух рублей"). After one, the
// singular of the case; after a few and many, in the nominative and the accusative, the genitive,
// singular after a few and plural after many, and in the other cases the plural of the case;
// after zero and a whole group, the genitive plural in every case ("тысячей рублей", "нолем
// рублей"); after a fraction, the genitive singular in every case ("нолю целых одной десятой
// процента").
struct Noun_Form {
  bool plural;
  Grammatical_Case grammatical_case;
};
Noun_Form Counted_Noun(Count_Class count_class, Grammatical_Case grammatical_case);

// The form of `noun` that follows a count of a class in a case: Counted_Noun's, or after 2 to 4
// in the nominative and the accusative its `few` form where it has one.
const char* Counted_Form(const Noun& noun, Count_Class count_class,
                         Grammatical_Case grammatical_case);

// The months in the genitive, index the month less 1, as a date has them ("двадцать первое
// декабря"); and the year in every case, the prepositional the locative ("в 2026 году").
extern const char* const months[12];
extern const Case_Row year;

// The ordinals: a stem, and an adjective's ending of one of three kinds.
enum class Ending : unsigned char {
  hard,      // первый, первого ...
  stressed,  // второй: -ой where a hard stem has -ый
  third,     // третий, третьего ...
};

struct Ordinal_Stem {
  const char* stem;
  Ending ending;
};

// Index i: the ordinal of the digit i + 1; of 10 + i; of (i + 2) * 10; the stem of a number that
// ends in a whole group i + 2, after its count (тысячн-, миллионн-).
extern const Ordinal_Stem unit_ordinals[9];
extern const Ordinal_Stem teen_ordinals[10];
extern const Ordinal_Stem ten_ordinals[8];
extern const Ordinal_Stem scale_ordinals[4];

// The ordinal of (i + 1) * 100: the genitive of the hundreds, двухсот- to девятисот-, and сот-.
Ordinal_Stem Hundred_Ordinal(std::size_t i);

// The endings of a kind, by gender (masculine, feminine, neuter, plural) and case.
extern const Case_Row endings[3][4];

// The ordinal of `stem` with its ending of the gender and the case, indexes as of `endings`.
std::string With_Ending(const Ordinal_Stem& stem, int gender_index, int case_index);

// The words of a decimal fraction: целая after its whole part, an adjective that stands for a
// feminine noun ("две целых"), and after the numerator the ordinal stem of the denominator,
// index the digits after the mark less 1, десятая to миллионная, of a hard adjective's feminine
// and plural endings.
extern const Noun whole_part;
extern const Ordinal_Stem denominators[6];

// Which form of целая and of a denominator follows a count in a case: as Counted_Noun has it,
// but after 2 to 4 the genitive plural too, which these adjectives take ("две целых", "три
// десятых"), where a noun takes the genitive singular.
Noun_Form Fraction_Part_Form(std::int64_t count, Grammatical_Case grammatical_case);

// The form that a count takes inside a fused ordinal ("двадцати" + "одно" + "тысячный"), for one
// of the rows of units, teens, tens and hundreds above: its genitive, but одно, девяносто and сто.
const char* Combining_Form(const Case_Row& row);

}  // namespace declension_rus
}  // namespace numwords

#endif
