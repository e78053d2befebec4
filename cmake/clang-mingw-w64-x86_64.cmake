# Cross-compiles for 64-bit Windows with clang, against the headers and libraries of Debian's
# mingw-w64 (g++-mingw-w64-x86-64): a second compiler for the Windows sources.
#   cmake -S . -B build-windows-clang -DCMAKE_TOOLCHAIN_FILE=cmake/clang-mingw-w64-x86_64.cmake
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)

# clang does not find Debian's libstdc++ for mingw-w64, which lives in GCC's own directory
# (/usr/lib/gcc/x86_64-w64-mingw32/12-posix): ask that GCC where it is.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++.a
                OUTPUT_VARIABLE libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(gcc_dir ${libstdcxx} DIRECTORY)

set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET ${triple})
# The Windows headers only: without a sysroot clang also searches the Linux system's.
set(CMAKE_SYSROOT /usr/${triple})
set(CMAKE_CXX_FLAGS_INIT "-isystem ${gcc_dir}/include/c++ -isystem ${gcc_dir}/include/c++/${triple}")
# This libstdc++ is built on winpthreads, which -pthread links after it. lld, unlike GNU ld, takes
# the type names that clang and GCC each emit in their own size without a warning for each.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -pthread -L${gcc_dir} -fuse-ld=lld")
