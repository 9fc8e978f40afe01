# Every option of the build, in one place, with the combinations that cannot
# work. The presets in CMakePresets.json are the usual way to set them; the
# files that act on each are named beside it.

# sanitizers.cmake: AddressSanitizer and UBSan over every target.
option(LISTDEMO_SANITIZE
  "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# fuzzing.cmake and tests/fuzz/: the libFuzzer targets.
option(LISTDEMO_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
set(LISTDEMO_FUZZ_SECONDS 30 CACHE STRING "How long the fuzz run (a test) takes")

# program_linking.cmake: whether list_demo gets the link its architecture's
# entry states (architectures.cmake): not on Windows, which has its own,
# nor in the instrumented builds, whose runtimes (the sanitizers',
# libFuzzer's) cannot be linked statically. Decided here alone, from what
# the build is; no preset sets it.
set(LISTDEMO_STATIC_PIE ON)
if(WIN32 OR LISTDEMO_SANITIZE OR LISTDEMO_FUZZ)
  set(LISTDEMO_STATIC_PIE OFF)
endif()

# analysis.cmake: the target cppcheck, over the compile commands.
option(LISTDEMO_CPPCHECK "Add the target cppcheck, which reads the whole program" OFF)

# coverage.cmake: gcov counters over every target, read back by gcovr.
option(LISTDEMO_COVERAGE "Instrument every target for gcov (gcc --coverage)" OFF)

# bench/: the cost of a run against the raw-write floor and a textbook peer,
# and the field builder against the standard library's conversions.
option(LISTDEMO_BENCH "Build the benchmarks in bench/" OFF)

# googletest.cmake: GoogleTest compiled from its sources with the project's
# own compiler and flags, rather than the installed libraries. Debian's are
# built for the build machine with libstdc++: a cross build cannot link
# them, nor can a build against another C++ library (libc++).
option(LISTDEMO_GOOGLETEST_FROM_SOURCE
  "Compile GoogleTest from LISTDEMO_GOOGLETEST_SOURCE, not the installed libraries"
  ${CMAKE_CROSSCOMPILING})
set(LISTDEMO_GOOGLETEST_SOURCE /usr/src/googletest
    CACHE PATH "GoogleTest's sources, for LISTDEMO_GOOGLETEST_FROM_SOURCE")

# The instrumented builds measure the code rather than ship it: a tree of
# theirs is unoptimised unless a build type is given (here or in the
# environment), and has none of the checks of what ships
# (checks/CMakeLists.txt). Any other tree, a plain `cmake -B build` among
# them, is the release build unless told otherwise.
set(listdemo_instrumented OFF)
set(build_type Release)
if(LISTDEMO_SANITIZE OR LISTDEMO_FUZZ OR LISTDEMO_COVERAGE)
  set(listdemo_instrumented ON)
  set(build_type Debug)
endif()
if(NOT CMAKE_BUILD_TYPE AND NOT DEFINED ENV{CMAKE_BUILD_TYPE})
  set(CMAKE_BUILD_TYPE ${build_type} CACHE STRING "The build type" FORCE)
endif()

# linux-cross.cmake: the Debian architecture a cross build is for, one of
# architectures.cmake (the linux-cross preset sets it); empty for the build
# machine's own. The package says it (packaging.cmake).
set(LISTDEMO_DEBIAN_ARCH "" CACHE STRING
  "The Debian architecture a cross build is for (cmake/architectures.cmake)")

# packaging.cmake: where scripts/build-shipped gathers the shipped program
# and its package, with their sums (the shipped presets set it).
set(LISTDEMO_SHIPPED_DIR "" CACHE PATH
  "Gather the program and its package here, with their sha256, once packed")

# checks/: the project's checks as CTest tests, a tree of their own.
option(LISTDEMO_CHECKS "Configure the project's checks (checks/), not the program" OFF)

# BUILD_TESTING comes from CTest: the unit and whole-process tests.

# An architecture named without its toolchain would only mislabel the
# package of a program built for this machine.
if(LISTDEMO_DEBIAN_ARCH AND NOT CMAKE_CROSSCOMPILING)
  message(FATAL_ERROR "LISTDEMO_DEBIAN_ARCH names the architecture of a cross "
    "build, made with its toolchain (the linux-cross preset); this one is not")
endif()
if(CMAKE_CROSSCOMPILING AND NOT LISTDEMO_GOOGLETEST_FROM_SOURCE)
  message(FATAL_ERROR
    "The installed GoogleTest is built for this machine, not the target: "
    "a cross build needs -DLISTDEMO_GOOGLETEST_FROM_SOURCE=ON")
endif()
