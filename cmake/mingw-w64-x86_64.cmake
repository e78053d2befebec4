# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

# Look for libraries and headers in the Windows tree only, never in the Linux system's.
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian installs Boost for Linux only; its headers serve Windows as they are (Boost is used
# header-only). CMakeLists.txt passes them to the compiler without the rest of /usr/include.
set(NUMWORDS_BOOST_HEADERS /usr/include/boost CACHE PATH "Boost's header directory")

# One .exe that needs no DLL of the compiler's.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Tests run under Wine (Debian's wine64).
find_program(NUMWORDS_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(NUMWORDS_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${NUMWORDS_WINE})
endif()
