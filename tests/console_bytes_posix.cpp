#include "tests/Console_Bytes.h"

namespace numwords {
namespace test {

std::string Console_Bytes(const std::string& utf8) { return utf8; }

}  // namespace test
}  // namespace numwords
