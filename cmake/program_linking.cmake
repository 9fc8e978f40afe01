# How the program is linked (LISTDEMO_PROGRAM_LINK): as its architecture's
# entry says, or the compiler's default when instrumented. What the linker
# can do is asked at every configure, never cached, its warnings fatal.
include(${CMAKE_CURRENT_LIST_DIR}/architectures.cmake)

# links(VARIABLE OPTION...): whether an empty program links with OPTIONs.
function(links variable)
  try_compile(result SOURCE_FROM_CONTENT link_check.cc "int main() { return 0; }\n"
    LINK_OPTIONS ${ARGN} -Wl,--fatal-warnings OUTPUT_VARIABLE output NO_CACHE)
  set(${variable} ${result} PARENT_SCOPE)
  set(${variable}_output "${output}" PARENT_SCOPE)
endfunction()

# The sanitizers' and libFuzzer's runtimes cannot be linked statically.
set(LISTDEMO_PROGRAM_LINK default)
if(WIN32)
  set(LISTDEMO_PROGRAM_LINK static)
elseif(NOT LISTDEMO_SANITIZE AND NOT LISTDEMO_FUZZ)
  # The architecture a cross build names, or else this machine's.
  set(listdemo_debian_arch ${LISTDEMO_DEBIAN_ARCH})
  if(NOT listdemo_debian_arch)
    execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE listdemo_debian_arch
      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  # What the hardening test expects: the table's link, or none for an
  # architecture the table lacks, which is linked static and fails the test.
  set(listdemo_link "")
  if(listdemo_debian_arch IN_LIST LISTDEMO_ARCHITECTURES)
    listdemo_architecture(${listdemo_debian_arch})
  endif()
  set(listdemo_arch_link ${listdemo_link})
  links(listdemo_links_static_pie -static-pie)
  links(listdemo_links_packed_relocations -Wl,-z,pack-relative-relocs)
  if(listdemo_link STREQUAL "static-pie" AND NOT listdemo_links_static_pie)
    message(FATAL_ERROR "list_demo cannot be linked static-pie, as cmake/architectures.cmake says ${listdemo_debian_arch} is:"
      " an empty program linked so gave\n${listdemo_links_static_pie_output}")
  elseif(NOT listdemo_link)
    set(listdemo_link static)
  endif()
  set(LISTDEMO_PROGRAM_LINK ${listdemo_link})
endif()

function(link_shipped_program target)
  if(WIN32)
    # One self-contained .exe that loads only Windows' own DLLs, relocatable
    # as high as the address space reaches; data never executes.
    target_link_options(${target} PRIVATE -static -Wl,--dynamicbase,--nxcompat,--high-entropy-va)
  elseif(NOT LISTDEMO_PROGRAM_LINK STREQUAL "default")
    # Nothing to load, still randomised where it can be, read-only relocations
    # and a stack that never executes; packed relocations shrink what a
    # static-pie program applies to itself at start-up (bench/README.md).
    target_link_options(${target} PRIVATE
      -${LISTDEMO_PROGRAM_LINK} -Wl,-z,relro,-z,now,-z,noexecstack
      $<$<BOOL:${listdemo_links_packed_relocations}>:-Wl,-z,pack-relative-relocs>
      -Wl,--gc-sections)
  endif()
endfunction()
