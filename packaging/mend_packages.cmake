# Run by cpack after it has made the packages. cpack takes the modes of
# some archive members and directories from the caller's umask, and file
# times from the build; each package is packed again from a tree with
# fixed modes and the time of the last commit (see mend-deb, mend-zip).
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.deb$")
    set(mend ${CPACK_LISTDEMO_SOURCE_DIR}/packaging/mend-deb)
  elseif(package MATCHES "\\.zip$")
    set(mend ${CPACK_LISTDEMO_SOURCE_DIR}/packaging/mend-zip)
  else()
    message(FATAL_ERROR "No way to mend ${package}")
  endif()
  execute_process(COMMAND bash ${mend} ${package} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
