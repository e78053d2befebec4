/*
 * Maps a class of count to a position in the user's list of noun forms, falling back on the first
 * three when the two genitives are not given. Lacking_Message goes with After: it words the
 * refusal for a class that got nullptr.
 */
#include "russian/Own_Noun_rus.h"

namespace numwords {

using declension_rus::Count_Class;

// Keeps a reference to the list, not a copy: the caller's vector must outlive this object and the
// pointers that After returns.
Own_Noun_rus::Own_Noun_rus(const std::vector<std::string>& noun_forms, Grammatical_Case noun_case)
    : forms(noun_forms), grammatical_case(noun_case) {}

const std::string* Own_Noun_rus::After(Count_Class count_class) const {
  // The genitives count as given only when both are there, five forms in all.
  const bool genitive_given = forms.size() == most_forms;
  // The forms that stand for the genitives where these are not given, by the case.
  const bool by_count = grammatical_case == Grammatical_Case::nominative ||
                        grammatical_case == Grammatical_Case::accusative;
  const bool genitive = grammatical_case == Grammatical_Case::genitive;
  std::size_t form = 0;
  switch (count_class) {
    case Count_Class::one:
    case Count_Class::few:
    case Count_Class::many:
      // The class's value is itself the position, so the enumerators must keep the order of the
      // forms.
      form = static_cast<std::size_t>(count_class);
      break;
    case Count_Class::whole_group:
      if (genitive_given) {
        form = 3;
      } else if (by_count || genitive) {
        form = 2;
      } else {
        return nullptr;
      }
      break;
    case Count_Class::fraction:
      if (genitive_given) {
        form = 4;
      } else if (by_count) {
        form = 1;
      } else if (genitive) {
        form = 0;
      } else {
        return nullptr;
      }
      break;
  }
  return form < forms.size() ? &forms[form] : nullptr;
}

const char* Own_Noun_rus::Lacking_Message(Count_Class count_class) {
  if (count_class == Count_Class::fraction) {
    return "the noun has no genitive singular, which a fraction asks for in this case; add it to "
           "--noun as the fifth form, after the genitive plural.";
  }
  return "the noun has no genitive plural, which 0 and whole thousands ask for in this case; add "
         "it to --noun as the fourth form, and the genitive singular as the fifth.";
}

}  // namespace numwords
