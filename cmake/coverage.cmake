# gcov counters over every target (the coverage preset), read back by
# checks/coverage.sh with gcovr. Unoptimised, so that each line
# and branch of the source is one of the object code; NDEBUG as in the
# shipped build, so that what is measured is the code that ships.
if(LISTDEMO_COVERAGE)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(FATAL_ERROR "The coverage build is gcc's: configure with the coverage preset")
  endif()
  add_compile_options(--coverage -O0 -DNDEBUG)
  add_compile_definitions(LISTDEMO_COVERAGE)
  add_link_options(--coverage)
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
