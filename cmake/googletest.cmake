# Where GoogleTest comes from. A native build uses the installed package; a
# cross build compiles Debian's googletest source package with the project's
# own compiler, since the installed libraries are for the build machine.
# Without it the configure stops, rather than make a tree without its tests.
if(CMAKE_CROSSCOMPILING)
  if(EXISTS ${LISTDEMO_GOOGLETEST_SOURCE}/CMakeLists.txt)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    # SYSTEM: its headers are third-party code, left out of -Werror.
    add_subdirectory(${LISTDEMO_GOOGLETEST_SOURCE}
                     ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    # Not shipped, and compiled once per cross build: unoptimised, it
    # compiles in a fraction of the time.
    target_compile_options(gtest PRIVATE -O0)
    target_compile_options(gtest_main PRIVATE -O0)
  else()
    message(FATAL_ERROR "GoogleTest's sources are not in "
      "${LISTDEMO_GOOGLETEST_SOURCE}: install Debian's googletest package, or "
      "configure with -DBUILD_TESTING=OFF for the program alone")
  endif()
else()
  find_package(GTest)
  if(NOT GTest_FOUND)
    message(FATAL_ERROR "GoogleTest is not found: install Debian's "
      "libgtest-dev package, or configure with -DBUILD_TESTING=OFF for the "
      "program alone")
  endif()
endif()
