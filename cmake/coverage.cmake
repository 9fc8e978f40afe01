# gcov counters over every target (the coverage preset), and gcovr's report
# of them: the tree's last test, the cleanup of the fixture every test needs.
# Unoptimised, so that each line and branch of the source is one of the
# object code; NDEBUG as shipped, so that what is measured is what ships.
if(LISTDEMO_COVERAGE)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(FATAL_ERROR "The coverage build is gcc's: configure with the coverage preset")
  endif()
  add_compile_options(--coverage -O0 -DNDEBUG -DLISTDEMO_COVERAGE)
  add_link_options(--coverage)
  # Each build forgets an earlier run's counters, so that the tests after it
  # count alone.
  add_custom_target(forget_counters ALL
    COMMAND find ${PROJECT_BINARY_DIR} -name *.gcda -delete VERBATIM)

  # 100 only when not one line or branch of the layers is missed; a branch
  # no run can take is marked GCOVR_EXCL_BR_LINE where it stands. gcovr 7
  # calls --branches deprecated, and gcovr 5 knows nothing else.
  find_program(LISTDEMO_GCOVR gcovr REQUIRED)
  list(JOIN LISTDEMO_LAYERS "|" layers)
  set(report ${PROJECT_BINARY_DIR}/report)
  file(MAKE_DIRECTORY ${report})
  add_custom_target(coverage_report
    COMMAND ${LISTDEMO_GCOVR} --root ${PROJECT_SOURCE_DIR} --filter "(${layers})/"
      --exclude ".*_test\\.cc" --txt ${report}/lines.txt --json ${report}/coverage.json
      --json-summary ${report}/summary.json --html-details ${report}/index.html
      ${PROJECT_BINARY_DIR}
    COMMAND ${CMAKE_COMMAND} -E cat ${report}/lines.txt
    # Not every gcovr fails a report of no line, which misses none.
    COMMAND jq --exit-status "if .line_total > 0 then \"gcovr counted \\(.line_total) lines\" else error(\"gcovr counted no line of the program\") end"
      ${report}/summary.json
    COMMAND ${LISTDEMO_GCOVR} --add-tracefile ${report}/coverage.json --txt
      --branches --print-summary --fail-under-line 100 --fail-under-branch 100
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
  add_test(NAME coverage_report
    COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target coverage_report)
  set_tests_properties(coverage_report PROPERTIES FIXTURES_CLEANUP counters)
  list(APPEND listdemo_test_fixtures counters)
endif()

# A program of the coverage build writes its counters at exit. The
# whole-process tests start it under faults that would stop those writes (a
# file-size limit): the hook linked in here lifts them first.
function(keep_counters_at_exit target)
  if(LISTDEMO_COVERAGE)
    target_sources(${target} PRIVATE
      ${PROJECT_SOURCE_DIR}/tests/coverage/keep_counters_at_exit.cc)
    target_link_libraries(${target} PRIVATE project_includes)
  endif()
endfunction()
