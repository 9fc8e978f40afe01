# How the shipped program is linked (LISTDEMO_STATIC_PIE, options.cmake).
# Kept in one place: this is where platforms and build kinds differ.

function(link_shipped_program target)
  if(LISTDEMO_STATIC_PIE)
    # Nothing to load at start-up, and still position-independent so the
    # address space stays randomised. Relocations are read-only once
    # applied, and the stack never executes.
    #
    # The program relocates itself at start-up. Packed relative relocations
    # shrink that table from about 1600 entries of 24 bytes to a few hundred
    # bytes of bitmaps, so start-up reads less and does less; dropping the
    # library sections nothing refers to keeps the file and its pages small.
    target_link_options(${target} PRIVATE
      -static-pie -Wl,-z,relro,-z,now,-z,noexecstack
      -Wl,-z,pack-relative-relocs -Wl,--gc-sections)
  elseif(WIN32)
    # One self-contained .exe: the C++ runtime and its threads are linked
    # in, so only Windows' own DLLs are loaded. Relocatable anywhere in a
    # 64-bit address space, and data never executes.
    target_link_options(${target} PRIVATE
      -static -Wl,--dynamicbase,--high-entropy-va,--nxcompat)
  endif()
endfunction()
