# Read by cpack before it makes a package.
#
# Times: cpack stamps every member of a package with SOURCE_DATE_EPOCH,
# the time of the last commit, so that the same commit packs to the same
# bytes. cpack does not see what the build saw, so the time is taken here,
# unless the caller has set it.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(
    COMMAND git -C ${CPACK_LISTDEMO_SOURCE_DIR} log -1 --format=%ct
    OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_VARIABLE git_said ERROR_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE git_status)
  if(git_status EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
  else()
    # git's own words name the cause: no repository, no commit yet, or one
    # it will not read (another user's clone, outside the project's scripts).
    message(FATAL_ERROR "git could not give the last commit's time to date "
      "the package from (git said: ${git_said}); mend that, or set "
      "SOURCE_DATE_EPOCH to the seconds since 1970 it is to carry")
  endif()
endif()

# What cpack leaves to the machine that packs is fixed after it has made
# the packages by Debian's strip-nondeterminism (strip_nondeterminism.cmake,
# the Debian package of the same name): looked for here, so that without it
# no package is made at all.
find_program(CPACK_LISTDEMO_STRIP_NONDETERMINISM strip-nondeterminism REQUIRED)
