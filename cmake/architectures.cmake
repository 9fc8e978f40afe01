# The Debian architectures the program is built and proven for, one entry
# each: Debian's name, the GNU triplet (its cross compiler is g++-TRIPLET),
# qemu-user's name for the machine, and the link the shipped program gets.
# The build machine's own (amd64) is one of them; every other one is
# cross-built under qemu-user by checks/architectures.sh, with the compiler
# and tree checks/CMakeLists.txt gives it.
#
# The link is static-pie where Debian's C library has the start-up for it
# (rcrt1.o), static where it has none (as in Debian 12's cross libraries).
# program_linking.cmake links what the entry says, and stops the configure
# where static-pie is said but cannot be linked; the hardening test expects
# it. Stated here, not found by a link check, so that a check that fails
# for another cause (a full disk) cannot quietly ship a weaker program.
#
#   set(listdemo_arch_DEBIAN-NAME TRIPLET QEMU-MACHINE LINK)
set(listdemo_arch_amd64   x86_64-linux-gnu      x86_64  static-pie)
set(listdemo_arch_arm64   aarch64-linux-gnu     aarch64 static-pie)
set(listdemo_arch_armel   arm-linux-gnueabi     arm     static)
set(listdemo_arch_armhf   arm-linux-gnueabihf   arm     static)
set(listdemo_arch_i386    i686-linux-gnu        i386    static-pie)
set(listdemo_arch_ppc64el powerpc64le-linux-gnu ppc64le static)
set(listdemo_arch_riscv64 riscv64-linux-gnu     riscv64 static)
set(listdemo_arch_s390x   s390x-linux-gnu       s390x   static)
