# AddressSanitizer and UndefinedBehaviorSanitizer over every target of the
# project, tests included (the sanitize preset). Nothing recovers: the first
# report ends the process, so no report can scroll past unnoticed.
if(LISTDEMO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)

  # Every test of such a tree runs with these, however ctest is started
  # (the tree's test file sets them first): a report ends its process with
  # status 86, which no test expects, and the cells, never freed, are no
  # leak (lsan.supp, its path quoted, as a clone's may hold a blank or a
  # colon).
  file(CONFIGURE OUTPUT sanitizer_options.cmake @ONLY CONTENT [[
set(ENV{ASAN_OPTIONS} "exitcode=86:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1")
set(ENV{UBSAN_OPTIONS} "exitcode=86:print_stacktrace=1")
set(ENV{LSAN_OPTIONS} [=[suppressions="@PROJECT_SOURCE_DIR@/tests/sanitize/lsan.supp":print_suppressions=0]=])
]])
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
    ${PROJECT_BINARY_DIR}/sanitizer_options.cmake)
endif()
