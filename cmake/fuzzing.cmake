# libFuzzer comes with clang. The project's own code is instrumented for
# coverage, so that the fuzzer steers towards its new branches; every program
# links the instrumentation's runtime, which the fuzzer brings with its main.
if(LISTDEMO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "libFuzzer needs clang: configure with the fuzz preset")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
  add_link_options(-fsanitize=fuzzer-no-link)
endif()
