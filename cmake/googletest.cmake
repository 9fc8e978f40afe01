# Where GoogleTest comes from. A native build uses the installed package.
# With LISTDEMO_GOOGLETEST_FROM_SOURCE (options.cmake: a cross build, or one
# against libc++) Debian's googletest source package is compiled with the
# project's own compiler and flags, since the installed libraries are built
# for the build machine with libstdc++. Without it the configure stops,
# rather than make a tree without its tests.
if(LISTDEMO_GOOGLETEST_FROM_SOURCE)
  if(EXISTS ${LISTDEMO_GOOGLETEST_SOURCE}/CMakeLists.txt)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    # SYSTEM: its headers are third-party code, left out of -Werror.
    add_subdirectory(${LISTDEMO_GOOGLETEST_SOURCE}
                     ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    # Not shipped, and compiled afresh in every such tree: unoptimised, it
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
