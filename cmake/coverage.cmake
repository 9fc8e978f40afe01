# gcov counters over every target (the coverage preset), read back by
# gcovr (the target coverage_report, the coverage workflow's last step).
# Unoptimised, so that each line and branch of the source is one of the
# object code; NDEBUG as in the shipped build, so that what is measured is
# the code that ships.
if(LISTDEMO_COVERAGE)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(FATAL_ERROR "The coverage build is gcc's: configure with the coverage preset")
  endif()
  add_compile_options(--coverage -O0 -DNDEBUG)
  add_compile_definitions(LISTDEMO_COVERAGE)
  add_link_options(--coverage)

  # Counters left by an earlier run would be added to the next one's: each
  # build forgets them, so that the tests after it count alone.
  add_custom_target(forget_counters ALL
    COMMAND find ${PROJECT_BINARY_DIR} -name *.gcda -delete VERBATIM)

  # The program is its layers' folders (layers.cmake), test sources left
  # out. gcovr's own gates judge it: 100 is reached only when not one line
  # or branch is missed. A branch no run can take is left out where it
  # stands, by GCOVR_EXCL_BR_LINE on its line and the reason in the comment
  # above. The two tables name, file by file, the lines never run and the
  # lines with a branch never taken; the HTML report is report/index.html.
  find_program(LISTDEMO_GCOVR gcovr REQUIRED)
  set(report ${PROJECT_BINARY_DIR}/report)
  list(JOIN LISTDEMO_LAYERS "|" layers)
  # gcovr 7 asks for the branch table by --txt-metric; gcovr 5 knows only
  # --branches, which 7 still takes but warns of. A trial on an empty
  # folder tells which this gcovr is: one that does not know the option
  # refuses it.
  set(trial ${PROJECT_BINARY_DIR}/gcovr-trial)
  file(MAKE_DIRECTORY ${trial})
  execute_process(COMMAND ${LISTDEMO_GCOVR} --txt-metric branch --root ${trial}
      --txt ${trial}/report.txt ${trial}
    RESULT_VARIABLE knows_txt_metric OUTPUT_QUIET ERROR_QUIET)
  set(branch_table --branches)
  if(knows_txt_metric EQUAL 0)
    set(branch_table --txt-metric branch)
  endif()
  add_custom_target(coverage_report
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${report}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${report}
    COMMAND ${LISTDEMO_GCOVR} --root ${PROJECT_SOURCE_DIR} --filter "(${layers})/"
      --exclude ".*_test\\.cc" --txt ${report}/lines.txt
      --json ${report}/coverage.json --json-summary ${report}/summary.json
      --html-details ${report}/index.html ${PROJECT_BINARY_DIR}
    COMMAND ${CMAKE_COMMAND} -E cat ${report}/lines.txt
    # Not every gcovr fails a report of no line, which misses none.
    COMMAND jq --exit-status
      "if .line_total > 0 then \"gcovr counted \\(.line_total) lines\" else error(\"gcovr counted no line of the program, so none was measured\") end"
      ${report}/summary.json
    COMMAND ${LISTDEMO_GCOVR} --add-tracefile ${report}/coverage.json --txt
      ${branch_table} --print-summary --fail-under-line 100 --fail-under-branch 100
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM USES_TERMINAL)
endif()

# A program of the coverage build writes its counters at exit, after its
# exit handlers have run. The whole-process tests start it under faults
# that would stop those writes (a file-size limit); the hook linked in here
# lifts them first. Nothing outside the coverage build has it.
function(keep_counters_at_exit target)
  if(LISTDEMO_COVERAGE)
    target_sources(${target} PRIVATE
      ${PROJECT_SOURCE_DIR}/tests/coverage/keep_counters_at_exit.cc)
    target_link_libraries(${target} PRIVATE project_includes)
  endif()
endfunction()
