// numwords_set_code_pages INPUT OUTPUT: sets the input and the output code page of the console it
// runs in, each to a page of its own, where chcp sets both to one. The console keeps them for the
// programs that run in it after this one: the terminal tests of a Windows build run it before
// the program, in one cmd.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fputs("usage: numwords_set_code_pages INPUT_CODE_PAGE OUTPUT_CODE_PAGE\n", stderr);
    return 2;
  }
  const auto input = static_cast<UINT>(std::strtoul(argv[1], nullptr, 10));
  const auto output = static_cast<UINT>(std::strtoul(argv[2], nullptr, 10));
  if (!SetConsoleCP(input) || !SetConsoleOutputCP(output)) {
    std::fprintf(stderr,
                 "numwords_set_code_pages: could not set the code pages %s and %s: error %lu\n",
                 argv[1], argv[2], GetLastError());
    return 1;
  }
  return 0;
}
