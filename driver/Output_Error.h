#ifndef NUMWORDS_DRIVER_OUTPUT_ERROR_H
#define NUMWORDS_DRIVER_OUTPUT_ERROR_H

#include <exception>
#include <ostream>

namespace numwords {

// Writing the report failed (a full disk, a closed pipe): nothing more can reach the reader, so
// the run ends there. It is no refusal of a number, and no std::runtime_error either; whoever owns
// the stream's buffer knows the system's reason, and tells it once.
class Output_Error : public std::exception {
 public:
  const char* what() const noexcept override { return "could not write to standard output"; }
};

// Throws Output_Error when `out` has failed: a write has failed, whole or in part.
inline void Check_Written(const std::ostream& out) {
  if (out.fail()) throw Output_Error();
}

}  // namespace numwords

#endif
