# The Debian architectures the program is built and proven for, one entry
# each: Debian's name, the GNU triplet, qemu-user's name for the machine,
# and the link the shipped program gets. The build machine's own (amd64) is
# one of them; every other one is cross-built under qemu-user (the
# linux-cross preset, a check each in checks/CMakeLists.txt).
#
# The link is static-pie where Debian's C library has the start-up for it
# (rcrt1.o), static where it has none (as in Debian 12's cross libraries).
# program_linking.cmake links what the entry says, and stops the configure
# where static-pie is said but cannot be linked; the hardening test expects
# it. Stated here, not found by a link check, so that a check that fails
# for another cause (a full disk) cannot quietly ship a weaker program.
#
# Read by listdemo_architecture(NAME): listdemo_triplet,
# listdemo_qemu_machine, listdemo_link, and the cross compiler as a command
# (listdemo_compiler, TRIPLET-g++) and as the Debian package that brings it
# (listdemo_compiler_package, g++-TRIPLET, with no underscore, as no
# Debian package name has). LISTDEMO_ARCHITECTURES lists them all.
set(LISTDEMO_ARCHITECTURES)
macro(add_architecture name triplet qemu_machine link)
  list(APPEND LISTDEMO_ARCHITECTURES ${name})
  set(listdemo_arch_${name} ${triplet} ${qemu_machine} ${link})
endmacro()

add_architecture(amd64   x86_64-linux-gnu      x86_64  static-pie)
add_architecture(arm64   aarch64-linux-gnu     aarch64 static-pie)
add_architecture(armel   arm-linux-gnueabi     arm     static)
add_architecture(armhf   arm-linux-gnueabihf   arm     static)
add_architecture(i386    i686-linux-gnu        i386    static-pie)
add_architecture(ppc64el powerpc64le-linux-gnu ppc64le static)
add_architecture(riscv64 riscv64-linux-gnu     riscv64 static)
add_architecture(s390x   s390x-linux-gnu       s390x   static)

# listdemo_architecture(NAME): the entry of NAME, into the variables above;
# a name the table does not have stops the configure.
macro(listdemo_architecture name)
  if(NOT DEFINED listdemo_arch_${name})
    message(FATAL_ERROR "'${name}' is not an architecture that "
      "cmake/architectures.cmake names (${LISTDEMO_ARCHITECTURES})")
  endif()
  list(GET listdemo_arch_${name} 0 listdemo_triplet)
  list(GET listdemo_arch_${name} 1 listdemo_qemu_machine)
  list(GET listdemo_arch_${name} 2 listdemo_link)
  set(listdemo_compiler ${listdemo_triplet}-g++)
  string(REPLACE "_" "-" listdemo_compiler_package "g++-${listdemo_triplet}")
endmacro()
