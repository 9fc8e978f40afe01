# The Debian architectures the program is built and proven for: Debian's
# name, the GNU triplet, qemu-user's name for the machine, and the link the
# program gets. static-pie where Debian's C library has its start-up
# (rcrt1.o), static where it has none (Debian 12's cross libraries). Stated
# rather than found by a link check, so that a check failing for another
# cause (a full disk) cannot quietly ship a weaker program.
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

# listdemo_architecture(NAME): its entry into listdemo_triplet,
# listdemo_qemu_machine and listdemo_link, and its cross compiler as a
# command and as the Debian package that brings it (no underscore).
macro(listdemo_architecture name)
  if(NOT DEFINED listdemo_arch_${name})
    message(FATAL_ERROR "'${name}' is not one of cmake/architectures.cmake's "
      "architectures (${LISTDEMO_ARCHITECTURES})")
  endif()
  list(GET listdemo_arch_${name} 0 listdemo_triplet)
  list(GET listdemo_arch_${name} 1 listdemo_qemu_machine)
  list(GET listdemo_arch_${name} 2 listdemo_link)
  set(listdemo_compiler ${listdemo_triplet}-g++)
  string(REPLACE "_" "-" listdemo_compiler_package "g++-${listdemo_triplet}")
endmacro()
