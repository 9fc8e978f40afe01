# The checks of what a tree built: each a test of that tree, labelled
# check, which the tree's suite leaves out. Each is run by a test preset and
# a workflow of its own, check-NAME in CMakePresets.json (the linux-cross
# tree's runs with its suite), which its row in checks/CMakeLists.txt runs.
# CMake gives each script the programs and files it reads.

# add_tree_check(NAME COMMAND...)
function(add_tree_check name)
  add_test(NAME ${name} COMMAND ${ARGN} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(${name} PROPERTIES LABELS check)
endfunction()

if(BUILD_TESTING AND WIN32)
  add_tree_check(windows-zip bash checks/windows-zip.sh ${PROJECT_BINARY_DIR}
    ${CPACK_OUTPUT_CONFIG_FILE} $<TARGET_FILE:list_demo>)
  set_tests_properties(windows-zip PROPERTIES FIXTURES_REQUIRED wine)
elseif(BUILD_TESTING AND LISTDEMO_STATIC_PIE)
  # What the README and the manual quote, against the program and its build
  # with a heap that refuses on request.
  if(NOT CMAKE_CROSSCOMPILING)
    add_tree_check(docs bash checks/docs.sh $<TARGET_FILE:list_demo>
      $<TARGET_FILE:list_demo_heap_faults>)
  endif()
  # The package; the build machine's own is also installed, run and purged.
  set(installable $<TARGET_FILE:list_demo>)
  if(CMAKE_CROSSCOMPILING)
    set(installable)
  endif()
  add_tree_check(package bash checks/package.sh ${PROJECT_BINARY_DIR}
    ${CPACK_OUTPUT_CONFIG_FILE} ${listdemo_debian_arch} ${LISTDEMO_PROGRAM_LINK}
    ${installable})
endif()

if(LISTDEMO_BENCH)
  enable_testing()
  add_tree_check(bench bash checks/bench.sh $<TARGET_FILE:list_demo>
    $<TARGET_FILE:raw_write_floor> $<TARGET_FILE:raw_write_floor_pie>
    $<TARGET_FILE:textbook_peer> $<TARGET_FILE:integer_field_benchmark>)
endif()
