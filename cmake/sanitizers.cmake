# AddressSanitizer and UndefinedBehaviorSanitizer over every target of the
# project, tests included (the sanitize preset). Nothing recovers: the first
# report ends the process, so no report can scroll past unnoticed.
if(LISTDEMO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)

  # What every program of the tree runs with, however it is started.
  add_library(listdemo_sanitizer_options OBJECT
    ${PROJECT_SOURCE_DIR}/tests/sanitize/sanitizer_options.cc)
  link_libraries(listdemo_sanitizer_options)
endif()
