#ifndef NUMWORDS_DRIVER_FIELD_REPORTS_H
#define NUMWORDS_DRIVER_FIELD_REPORTS_H

#include <ostream>

#include "console/Input_Buffer.h"
#include "driver/Report_Options.h"

namespace numwords {

// Writes standard input's records back with the words of one of their fields added, as
// `options.fields` chooses (Field_Choice): each record whole, then a field for each language
// asked, Russian first, then its line end. The header's records take the titles instead, and an
// empty line stays as it is. A field that is empty or blank takes empty fields; a refused one,
// and a record with too few fields, take empty fields too and a line on `errors` with the line
// where the record begins. Returns the exit status: 0, or 1 after a refusal or a failed read or
// write.
int Report_Fields(Input_Buffer& input, std::ostream& out, std::ostream& errors,
                  const Report_Options& options);

}  // namespace numwords

#endif
