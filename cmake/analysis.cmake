# cppcheck over the whole program, read as one from the compile commands of
# every target (the cppcheck workflow, on the analysis preset's tree), so
# that it can also name functions nothing calls. What is left out, and why,
# is in cmake/cppcheck-suppressions.txt. clang-tidy needs no target: the
# analysis preset has CMake run it on each source it compiles, which the
# clang-tidy workflow builds.
if(LISTDEMO_CPPCHECK)
  find_program(LISTDEMO_CPPCHECK_PROGRAM cppcheck REQUIRED)
  add_custom_target(cppcheck
    COMMAND ${LISTDEMO_CPPCHECK_PROGRAM}
      --project=${PROJECT_BINARY_DIR}/compile_commands.json --std=c++20
      --enable=all --library=googletest --library=posix --inline-suppr
      --suppressions-list=${CMAKE_CURRENT_LIST_DIR}/cppcheck-suppressions.txt
      --error-exitcode=1 --quiet
      "--template={file}:{line}: {severity} ({id}): {message}"
    COMMENT "cppcheck: the whole program, as its compile commands give it"
    VERBATIM USES_TERMINAL)
endif()
