# Every option of the build, in one place, with the combinations that
# cannot work. The presets set them; plain CMake takes each alone.
option(LISTDEMO_SANITIZE "AddressSanitizer and UBSan over every target (sanitizers.cmake)" OFF)
option(LISTDEMO_FUZZ "The libFuzzer target, with clang (fuzzing.cmake, tests/fuzz/)" OFF)
set(LISTDEMO_FUZZ_SECONDS 30 CACHE STRING "How long the fuzz run, a test, takes")
option(LISTDEMO_CPPCHECK "The target cppcheck, over the whole program (analysis.cmake)" OFF)
option(LISTDEMO_COVERAGE "gcov counters over every target, reported by gcovr (coverage.cmake)" OFF)
option(LISTDEMO_BENCH "The benchmarks in bench/" OFF)
option(LISTDEMO_CHECKS "The project's checks (checks/), not the program" OFF)
# Debian's GoogleTest is built for this machine with libstdc++: a cross build
# or one against libc++ compiles it from its sources (googletest.cmake).
option(LISTDEMO_GOOGLETEST_FROM_SOURCE "Compile GoogleTest from LISTDEMO_GOOGLETEST_SOURCE"
  ${CMAKE_CROSSCOMPILING})
set(LISTDEMO_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
set(LISTDEMO_DEBIAN_ARCH "" CACHE STRING
  "The Debian architecture of a cross build (architectures.cmake; the linux-cross preset)")
set(LISTDEMO_SHIPPED_DIR "" CACHE PATH
  "Where the program and its package are gathered with their sums once packed (the shipped presets)")

# The instrumented builds measure the code rather than ship it: unoptimised
# unless told otherwise, and none of the checks of what ships. Any other
# tree is the release build.
set(build_type Release)
if(LISTDEMO_SANITIZE OR LISTDEMO_FUZZ OR LISTDEMO_COVERAGE)
  set(listdemo_instrumented ON)
  set(build_type Debug)
endif()
if(NOT CMAKE_BUILD_TYPE AND NOT DEFINED ENV{CMAKE_BUILD_TYPE})
  set(CMAKE_BUILD_TYPE ${build_type} CACHE STRING "The build type" FORCE)
endif()

if(LISTDEMO_DEBIAN_ARCH AND NOT CMAKE_CROSSCOMPILING)
  message(FATAL_ERROR "LISTDEMO_DEBIAN_ARCH names a cross build's architecture (the linux-cross preset)")
endif()
if(CMAKE_CROSSCOMPILING AND NOT LISTDEMO_GOOGLETEST_FROM_SOURCE)
  message(FATAL_ERROR "A cross build compiles GoogleTest (LISTDEMO_GOOGLETEST_FROM_SOURCE)")
endif()
