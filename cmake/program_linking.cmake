# How the shipped program is linked (LISTDEMO_STATIC_PIE, options.cmake).
# Kept in one place: this is where platforms, architectures and build kinds
# differ.
#
# What a toolchain can do is asked of the toolchain itself, each time it is
# configured: a linker that only warns about an option it ignores would
# otherwise pass it silently, so every check links with its warnings fatal.
include(CheckCXXSourceCompiles)

# Sets `variable` when a program links with the given options, warning-free.
function(check_link_options variable)
  set(CMAKE_REQUIRED_LINK_OPTIONS ${ARGN} -Wl,--fatal-warnings)
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles("int main() { return 0; }" ${variable})
endfunction()

# LISTDEMO_PROGRAM_LINK names the link the program gets, for what reads it
# back (the hardening test, the package's notes): static-pie, static, or
# default (the compiler's own, for the instrumented builds).
if(WIN32)
  check_link_options(LISTDEMO_LINKS_HIGH_ENTROPY_VA -Wl,--high-entropy-va)
  set(LISTDEMO_PROGRAM_LINK static)
elseif(LISTDEMO_STATIC_PIE)
  # Debian's C library has no static-pie start-up (rcrt1.o) for some
  # architectures, or not yet.
  check_link_options(LISTDEMO_LINKS_STATIC_PIE -static-pie)
  check_link_options(LISTDEMO_LINKS_PACKED_RELOCATIONS -Wl,-z,pack-relative-relocs)
  if(LISTDEMO_LINKS_STATIC_PIE)
    set(LISTDEMO_PROGRAM_LINK static-pie)
  else()
    set(LISTDEMO_PROGRAM_LINK static)
  endif()
else()
  set(LISTDEMO_PROGRAM_LINK default)
endif()
message(STATUS "list_demo is linked: ${LISTDEMO_PROGRAM_LINK}")

function(link_shipped_program target)
  if(WIN32)
    # One self-contained .exe: the C++ runtime and its threads are linked
    # in, so only Windows' own DLLs are loaded. Relocatable anywhere in the
    # address space, as high as it reaches, and data never executes.
    target_link_options(${target} PRIVATE
      -static -Wl,--dynamicbase,--nxcompat
      $<$<BOOL:${LISTDEMO_LINKS_HIGH_ENTROPY_VA}>:-Wl,--high-entropy-va>)
  elseif(NOT LISTDEMO_PROGRAM_LINK STREQUAL "default")
    # Nothing to load at start-up. Where it can be, still
    # position-independent, so the address space stays randomised.
    # Relocations are read-only once applied, and the stack never executes.
    #
    # A static-pie program relocates itself at start-up. Packed relative
    # relocations shrink that table from about 1600 entries of 24 bytes to
    # a few hundred bytes of bitmaps, so start-up reads less and does less;
    # dropping the library sections nothing refers to keeps the file and
    # its pages small.
    target_link_options(${target} PRIVATE
      -${LISTDEMO_PROGRAM_LINK} -Wl,-z,relro,-z,now,-z,noexecstack
      $<$<BOOL:${LISTDEMO_LINKS_PACKED_RELOCATIONS}>:-Wl,-z,pack-relative-relocs>
      -Wl,--gc-sections)
  endif()
endfunction()
