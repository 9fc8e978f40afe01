# How the shipped program is linked: LISTDEMO_PROGRAM_LINK is static-pie or
# static, as the architecture's entry (architectures.cmake) says, or the
# compiler's default in the instrumented builds. What the toolchain can do
# is asked afresh at every configure, never cached, with the linker's
# warnings fatal: a linker that ignores an option only warns.
include(${CMAKE_CURRENT_LIST_DIR}/architectures.cmake)

# links(VARIABLE OPTION...): whether an empty program links with OPTIONs.
function(links variable)
  try_compile(result SOURCE_FROM_CONTENT link_check.cc "int main() { return 0; }\n"
    LINK_OPTIONS ${ARGN} -Wl,--fatal-warnings OUTPUT_VARIABLE output NO_CACHE)
  set(${variable} ${result} PARENT_SCOPE)
  set(${variable}_output "${output}" PARENT_SCOPE)
endfunction()

set(LISTDEMO_PROGRAM_LINK default)
if(WIN32)
  links(listdemo_links_high_entropy_va -Wl,--high-entropy-va)
  set(LISTDEMO_PROGRAM_LINK static)
elseif(LISTDEMO_STATIC_PIE)
  # The architecture a cross build names, or the one whose triplet the
  # compiler gives (clang adds a vendor that Debian's triplets leave out).
  set(listdemo_debian_arch ${LISTDEMO_DEBIAN_ARCH})
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine
    OUTPUT_VARIABLE triplet OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REGEX REPLACE "^([^-]+)-(pc|unknown)-" "\\1-" triplet "${triplet}")
  foreach(name IN LISTS LISTDEMO_ARCHITECTURES)
    listdemo_architecture(${name})
    if(NOT LISTDEMO_DEBIAN_ARCH AND listdemo_triplet STREQUAL triplet)
      set(listdemo_debian_arch ${name})
    endif()
  endforeach()
  # An architecture the table lacks gets what links, and the hardening test,
  # which expects the table's link, fails for want of it.
  set(listdemo_arch_link "")
  if(listdemo_debian_arch)
    listdemo_architecture(${listdemo_debian_arch})
    set(listdemo_arch_link ${listdemo_link})
  endif()
  links(listdemo_links_static_pie -static-pie)
  links(listdemo_links_packed_relocations -Wl,-z,pack-relative-relocs)
  set(LISTDEMO_PROGRAM_LINK ${listdemo_arch_link})
  if(NOT listdemo_arch_link)
    set(LISTDEMO_PROGRAM_LINK static)
    if(listdemo_links_static_pie)
      set(LISTDEMO_PROGRAM_LINK static-pie)
    endif()
  elseif(listdemo_arch_link STREQUAL "static-pie" AND NOT listdemo_links_static_pie)
    message(FATAL_ERROR "list_demo cannot be linked static-pie, which "
      "cmake/architectures.cmake says ${listdemo_debian_arch} links; rather "
      "than ship it without, the build stops. An empty program linked with "
      "-static-pie gave:\n${listdemo_links_static_pie_output}")
  endif()
endif()

function(link_shipped_program target)
  if(WIN32)
    # One self-contained .exe that loads only Windows' own DLLs, relocatable
    # as high as the address space reaches; data never executes.
    target_link_options(${target} PRIVATE -static -Wl,--dynamicbase,--nxcompat
      $<$<BOOL:${listdemo_links_high_entropy_va}>:-Wl,--high-entropy-va>)
  elseif(NOT LISTDEMO_PROGRAM_LINK STREQUAL "default")
    # Nothing to load at start-up and, where it can be, still randomised;
    # relocations read-only once applied, and a stack that never executes.
    # Packed relative relocations shrink the table a static-pie program
    # applies to itself at start-up from some 1600 entries of 24 bytes to a
    # few hundred bytes; unreferenced library sections are dropped.
    target_link_options(${target} PRIVATE
      -${LISTDEMO_PROGRAM_LINK} -Wl,-z,relro,-z,now,-z,noexecstack
      $<$<BOOL:${listdemo_links_packed_relocations}>:-Wl,-z,pack-relative-relocs>
      -Wl,--gc-sections)
  endif()
endfunction()
