# Cross-building for another Linux architecture with Debian's cross
# compilers, the tests run under qemu-user. The architecture is Debian's
# name for it, LISTDEMO_DEBIAN_ARCH, which the linux-cross preset takes from
# the environment variable of the same name; the rest follows from its entry
# in architectures.cmake, where an architecture is added.
#
# Every program is run through the emulator named, never through the
# kernel's binfmt_misc: that is machine-wide state this build does not own,
# and some kernels refuse 32-bit x86 programs outright.

# try_compile projects read this file again and see only what is passed on.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LISTDEMO_DEBIAN_ARCH)

include(${CMAKE_CURRENT_LIST_DIR}/architectures.cmake)
listdemo_architecture("${LISTDEMO_DEBIAN_ARCH}")

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${listdemo_qemu_machine})
set(CMAKE_C_COMPILER ${listdemo_triplet}-gcc)  # GoogleTest enables C
set(CMAKE_CXX_COMPILER ${listdemo_compiler})

set(CMAKE_FIND_ROOT_PATH /usr/${listdemo_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The test programs load their libraries from the cross compiler's own
# tree: the emulator is told to look there first (-L), and so is the
# program's loader, which would otherwise follow the build machine's own
# library cache to its libraries of the same name (amd64's lib32 has the
# i386 C library, of another version).
set(CMAKE_CROSSCOMPILING_EMULATOR
    /usr/bin/qemu-${listdemo_qemu_machine}-static -L /usr/${listdemo_triplet}
    -E LD_LIBRARY_PATH=/usr/${listdemo_triplet}/lib)
