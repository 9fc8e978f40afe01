# Cross-building for another Linux architecture with Debian's cross
# compilers (g++-TRIPLET), the tests run under qemu-user. The architecture
# is Debian's name for it, LISTDEMO_DEBIAN_ARCH (cmake --preset linux-cross
# -B build/linux-ARCH -DLISTDEMO_DEBIAN_ARCH=ARCH); the rest follows from its
# entry in architectures.cmake, where an architecture is added.
#
# Every program is run through the emulator named, never through the
# kernel's binfmt_misc: that is machine-wide state this build does not own,
# and some kernels refuse 32-bit x86 programs outright.

# try_compile projects read this file again and see only what is passed on.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LISTDEMO_DEBIAN_ARCH)

include(${CMAKE_CURRENT_LIST_DIR}/architectures.cmake)
if(NOT DEFINED listdemo_arch_${LISTDEMO_DEBIAN_ARCH})
  message(FATAL_ERROR
    "LISTDEMO_DEBIAN_ARCH: '${LISTDEMO_DEBIAN_ARCH}' is not an architecture "
    "that ${CMAKE_CURRENT_LIST_DIR}/architectures.cmake names")
endif()
list(GET listdemo_arch_${LISTDEMO_DEBIAN_ARCH} 0 listdemo_triplet)
list(GET listdemo_arch_${LISTDEMO_DEBIAN_ARCH} 1 listdemo_qemu_machine)

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${listdemo_qemu_machine})
set(CMAKE_C_COMPILER ${listdemo_triplet}-gcc)  # GoogleTest enables C
set(CMAKE_CXX_COMPILER ${listdemo_triplet}-g++)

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
