#ifndef NUMWORDS_DRIVER_NUMBER_REPORT_H
#define NUMWORDS_DRIVER_NUMBER_REPORT_H

#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <ostream>

#include "storage/Storage_Values.h"
#include "translator/Translator_base.h"

namespace numwords {

// The three long-lived objects of a run, the Russian and the English translator and the storage,
// and the steps that report one number with them. One Number_Report serves any count of numbers,
// one after another.
class Number_Report {
 public:
  // Creates the Russian translator, then the English one, then the storage.
  Number_Report();

  // Stores `value` and loads both translators with its digits. Throws std::runtime_error with
  // the refusal's message when the value is not accepted or a translator cannot be loaded.
  void Load(std::int64_t value);

  // Writes the Russian block of the loaded number, an empty line, the English block and an empty
  // line. Throws std::runtime_error when a block cannot be written.
  void Write(std::ostream& out);

 private:
  boost::shared_ptr<Translator_base> russian;
  boost::shared_ptr<Translator_base> english;
  boost::shared_ptr<Storage_Values> storage;
};

}  // namespace numwords

#endif
