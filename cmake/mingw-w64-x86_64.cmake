# Cross-building for 64-bit Windows with Debian's mingw-w64 compiler (the
# posix thread flavour, whose libstdc++ is complete), on a Linux machine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)  # GoogleTest enables C
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every executable of this build, tests included, carries its C++ runtime
# (libgcc, libstdc++, winpthread) inside: nothing needs a DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# The tests run under Wine, in a prefix of the build tree's own; the script
# sets the prefix up on first use and keeps Wine's messages out of the
# programs' standard error.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/under-wine ${CMAKE_BINARY_DIR})
