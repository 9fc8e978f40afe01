# cppcheck over the whole program, read as one from every target's compile
# commands, so that it can also name functions nothing calls; what it
# leaves out, and why, is in cppcheck-suppressions.txt. clang-tidy needs no
# target: the analysis preset has CMake run it on each source.
if(LISTDEMO_CPPCHECK)
  find_program(LISTDEMO_CPPCHECK_PROGRAM cppcheck REQUIRED)
  add_custom_target(cppcheck
    COMMAND ${LISTDEMO_CPPCHECK_PROGRAM}
      --project=${PROJECT_BINARY_DIR}/compile_commands.json --std=c++20
      --enable=all --library=googletest --library=posix --inline-suppr
      --suppressions-list=${CMAKE_CURRENT_LIST_DIR}/cppcheck-suppressions.txt
      --error-exitcode=1 --quiet "--template={file}:{line}: {severity} ({id}): {message}"
    VERBATIM USES_TERMINAL)
endif()
