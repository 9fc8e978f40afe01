# Cross-building for another Linux architecture with Debian's cross
# compilers, the tests under qemu-user: LISTDEMO_DEBIAN_ARCH (the linux-cross
# preset takes it from the environment) names its entry in
# architectures.cmake. Every program runs through the emulator named, never
# the kernel's binfmt_misc: machine-wide state, and some kernels refuse
# 32-bit x86 outright.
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
# The test programs load the target's libraries from the cross tree: the
# emulator looks there first (-L), and so does the program's loader, which
# would otherwise follow this machine's cache to another C library.
set(CMAKE_CROSSCOMPILING_EMULATOR
    /usr/bin/qemu-${listdemo_qemu_machine}-static -L /usr/${listdemo_triplet}
    -E LD_LIBRARY_PATH=/usr/${listdemo_triplet}/lib)
