// The yardstick for a whole run of numwords: a C++ process that starts, writes a line and ends,
// built with the same compiler and flags.
#include <iostream>

int main() {
  std::cout << "Hello, world!" << std::endl;
  return 0;
}
