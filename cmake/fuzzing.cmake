# libFuzzer targets (the fuzz preset). libFuzzer comes with clang, so this
# build is clang's; the project's own code is instrumented for coverage so
# that the fuzzer can steer towards new branches of it. Every program of the
# tree is linked with the instrumentation's runtime, which the fuzzer's own
# link brings with its main: the analysis trees build the tests too.
if(LISTDEMO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "libFuzzer needs clang: configure with the fuzz preset")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
  add_link_options(-fsanitize=fuzzer-no-link)
endif()
