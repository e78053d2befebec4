// The classes of a count that the counted nouns take their forms by, against ICU's plural rules
// for Russian, an independent statement of the same rule.
#include <gtest/gtest.h>
#include <unicode/plurrule.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "russian/Declension_rus.h"

namespace numwords {
namespace {

using declension_rus::Count_Class;

// ICU's category of a count: "one", "few" and "many" for the whole numbers, "other" for a
// fraction. Zero and a whole thousand are "many" there, a class of their own here.
const char* Icu_Category(Count_Class count_class) {
  switch (count_class) {
    case Count_Class::one:
      return "one";
    case Count_Class::few:
      return "few";
    case Count_Class::many:
    case Count_Class::whole_group:
      return "many";
    case Count_Class::fraction:
      break;
  }
  return "other";
}

TEST(Icu_Count_Classes, EveryCountAsIcusPluralRules) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::PluralRules> rules(
      icu::PluralRules::forLocale(icu::Locale("ru"), status));
  ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
  std::vector<std::int64_t> counts;
  for (std::int64_t count = 0; count <= 100000; ++count) counts.push_back(count);
  for (std::int64_t count = 1000000; count <= 9000000000000; count *= 3) {
    for (std::int64_t near = count - 25; near <= count + 25; ++near) counts.push_back(near);
  }
  for (const std::int64_t count : counts) {
    std::string category;
    rules->select(static_cast<double>(count)).toUTF8String(category);
    const Count_Class ours = declension_rus::Count_Class_Of(count);
    EXPECT_EQ(Icu_Category(ours), category) << count;
    EXPECT_EQ(ours == Count_Class::whole_group, count % 1000 == 0) << count;
    EXPECT_EQ(declension_rus::Count_Class_Of(-count), ours) << -count;
  }
  for (const double fraction : {0.1, 0.5, 1.5, 2.25, 21.1, 1000.5}) {
    std::string category;
    rules->select(fraction).toUTF8String(category);
    const auto whole = static_cast<std::int64_t>(fraction);
    EXPECT_EQ(Icu_Category(declension_rus::Count_Class_Of(whole, true)), category) << fraction;
  }
}

}  // namespace
}  // namespace numwords
