# Run by cpack after it has made the packages. cpack stamps every member
# with SOURCE_DATE_EPOCH (cpack_config.cmake), but leaves two things to
# the machine it runs on, which Debian's strip-nondeterminism takes out:
# - the Debian package is an ar archive whose members get the caller's
#   umask in their modes: its ar normalizer, which is off unless named,
#   gives them 0644;
# - a zip holds its files in the order the file system lists them, with
#   times in the local time zone: its zip normalizer sorts them by name
#   and writes the times in UTC.
# cpack_config.cmake has found it before anything was packed.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.deb$")
    set(type ar)
  elseif(package MATCHES "\\.zip$")
    set(type zip)
  else()
    message(FATAL_ERROR "No way to make ${package} reproducible")
  endif()
  execute_process(
    COMMAND ${CPACK_LISTDEMO_STRIP_NONDETERMINISM} --normalizers +ar
      --type ${type} --timestamp $ENV{SOURCE_DATE_EPOCH} ${package}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
