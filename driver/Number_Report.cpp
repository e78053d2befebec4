/*
 * Picks the run's one report object by operand kind; the block report takes only the languages,
 * the words report all the options.
 */
#include "driver/Number_Report.h"

#include <boost/make_shared.hpp>

#include "driver/Block_Report.h"
#include "driver/Words_Report.h"

namespace numwords {

boost::shared_ptr<Number_Report> Make_Number_Report(const Report_Options& options) {
  if (options.kind == Operand_Kind::report_number) {
    return boost::make_shared<Block_Report>(options.languages);
  }
  return boost::make_shared<Words_Report>(options);
}

}  // namespace numwords
