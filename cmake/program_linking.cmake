# How the shipped program is linked (LISTDEMO_STATIC_PIE, options.cmake).
# Kept in one place: this is where platforms, architectures and build kinds
# differ.
#
# The link each Debian architecture gets, and why it is stated rather than
# found, is in architectures.cmake; what the toolchain can do is asked of
# it afresh at every configure, never kept in the cache, where a check that
# failed once would outlive its cause. A linker that only warns about an
# option it ignores would pass it silently, so every check links with its
# warnings fatal.
include(${CMAKE_CURRENT_LIST_DIR}/architectures.cmake)

# Sets `variable` to whether a program links with the given options,
# warning-free, and `variable`_output to what the compiler and linker said.
function(check_link_options variable)
  try_compile(links SOURCE_FROM_CONTENT link_check.cc "int main() { return 0; }\n"
    LINK_OPTIONS ${ARGN} -Wl,--fatal-warnings
    OUTPUT_VARIABLE output NO_CACHE)
  set(${variable} ${links} PARENT_SCOPE)
  set(${variable}_output "${output}" PARENT_SCOPE)
endfunction()

# The Debian architecture the compiler builds for, into listdemo_debian_arch:
# the one a cross build names, or else the entry whose triplet the compiler
# gives as its own. Its link from the table goes into listdemo_arch_link,
# empty where the table has no entry.
function(find_debian_architecture)
  set(arch ${LISTDEMO_DEBIAN_ARCH})
  if(NOT arch)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine
      OUTPUT_VARIABLE compiler_triplet OUTPUT_STRIP_TRAILING_WHITESPACE)
    # clang names a vendor that Debian's triplets leave out.
    string(REGEX REPLACE "^([^-]+)-(pc|unknown)-" "\\1-" compiler_triplet
      "${compiler_triplet}")
    foreach(name IN LISTS LISTDEMO_ARCHITECTURES)
      listdemo_architecture(${name})
      if(listdemo_triplet STREQUAL compiler_triplet)
        set(arch ${name})
      endif()
    endforeach()
  endif()
  set(listdemo_link "")
  if(arch)
    listdemo_architecture(${arch})
  else()
    message(STATUS "The compiler builds for '${compiler_triplet}', which "
      "cmake/architectures.cmake has no entry for: list_demo is linked as it "
      "can be, and the hardening test fails for want of the link expected")
  endif()
  set(listdemo_debian_arch "${arch}" PARENT_SCOPE)
  set(listdemo_arch_link "${listdemo_link}" PARENT_SCOPE)
endfunction()

# LISTDEMO_PROGRAM_LINK names the link the program gets, for what reads it
# back (the package's notes): static-pie, static, or default (the
# compiler's own, for the instrumented builds). What the hardening test
# expects is the table's listdemo_arch_link, never this.
if(WIN32)
  check_link_options(listdemo_links_high_entropy_va -Wl,--high-entropy-va)
  set(LISTDEMO_PROGRAM_LINK static)
elseif(LISTDEMO_STATIC_PIE)
  find_debian_architecture()
  check_link_options(listdemo_links_static_pie -static-pie)
  check_link_options(listdemo_links_packed_relocations -Wl,-z,pack-relative-relocs)
  if(listdemo_arch_link STREQUAL "static-pie")
    if(NOT listdemo_links_static_pie)
      string(REGEX REPLACE "\n" "\n    " complaint "${listdemo_links_static_pie_output}")
      message(FATAL_ERROR
        "list_demo cannot be linked static-pie, which cmake/architectures.cmake "
        "says ${listdemo_debian_arch} links: an empty program linked with "
        "-static-pie failed. Rather than ship it without, the build stops "
        "here. The compiler and linker said:\n    ${complaint}")
    endif()
    set(LISTDEMO_PROGRAM_LINK static-pie)
  elseif(listdemo_arch_link STREQUAL "static")
    if(listdemo_links_static_pie)
      message(STATUS "static-pie links here too, but cmake/architectures.cmake "
        "says static for ${listdemo_debian_arch}: raise its entry once every "
        "Debian release built on has the start-up")
    endif()
    set(LISTDEMO_PROGRAM_LINK static)
  elseif(listdemo_links_static_pie)  # no entry: what links, unheld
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
      $<$<BOOL:${listdemo_links_high_entropy_va}>:-Wl,--high-entropy-va>)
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
      $<$<BOOL:${listdemo_links_packed_relocations}>:-Wl,-z,pack-relative-relocs>
      -Wl,--gc-sections)
  endif()
endfunction()
