# How the shipped program is linked. Kept in one place: this is where
# platforms and build kinds differ.
option(LISTDEMO_STATIC_PIE
  "Link list_demo as one static, position-independent file" ON)

function(link_shipped_program target)
  if(LISTDEMO_STATIC_PIE)
    # Nothing to load at start-up, and still position-independent so the
    # address space stays randomised. Relocations are read-only once
    # applied, and the stack never executes.
    target_link_options(${target} PRIVATE
      -static-pie -Wl,-z,relro,-z,now,-z,noexecstack)
  endif()
endfunction()
