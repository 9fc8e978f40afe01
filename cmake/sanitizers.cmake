# AddressSanitizer and UBSan over every target, tests included (the sanitize
# preset). Nothing recovers: the first report ends the process. Every
# program carries the options it runs with, however it is started.
if(LISTDEMO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  add_library(listdemo_sanitizer_options OBJECT
    ${PROJECT_SOURCE_DIR}/tests/sanitize/sanitizer_options.cc)
  link_libraries(listdemo_sanitizer_options)
endif()
