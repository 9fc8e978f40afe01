# Run by cpack after it has made the packages, in a shipped tree
# (LISTDEMO_SHIPPED_DIR, packaging.cmake): the program and its package are
# copied into the folder where scripts/build-shipped gathers what is handed
# out, in place of what an earlier build of the same kind left there, and
# each one's sha256 is printed beside its name. Made reproducible first:
# strip_nondeterminism.cmake runs before this.
file(READ ${CPACK_LISTDEMO_PROGRAM_FILE} program)
set(shipped ${program} ${CPACK_PACKAGE_FILES})
file(MAKE_DIRECTORY ${CPACK_LISTDEMO_SHIPPED_DIR})
foreach(file IN LISTS shipped)
  cmake_path(GET file FILENAME name)
  cmake_path(GET file EXTENSION LAST_ONLY kind)
  # What an earlier build left in its place: the same file, or an earlier
  # version's package of the same kind, which would stand beside it.
  set(earlier ${CPACK_LISTDEMO_SHIPPED_DIR}/${name})
  if(kind)
    file(GLOB earlier ${CPACK_LISTDEMO_SHIPPED_DIR}/*${kind})
  endif()
  if(earlier)
    file(REMOVE ${earlier})
  endif()
  file(COPY ${file} DESTINATION ${CPACK_LISTDEMO_SHIPPED_DIR})
  file(SHA256 ${CPACK_LISTDEMO_SHIPPED_DIR}/${name} sum)
  message(STATUS "${sum}  ${name}")
endforeach()
