# Where GoogleTest comes from: the installed package, or Debian's
# googletest sources compiled with the project's own compiler and flags
# (LISTDEMO_GOOGLETEST_FROM_SOURCE), unoptimised, which compiles in a
# fraction of the time. Without it the configure stops, rather than make a
# tree without its tests.
set(want "install Debian's googletest package, or configure with -DBUILD_TESTING=OFF for the program alone")
if(NOT LISTDEMO_GOOGLETEST_FROM_SOURCE)
  find_package(GTest)
  if(NOT GTest_FOUND)
    message(FATAL_ERROR "GoogleTest is not found: ${want} (libgtest-dev)")
  endif()
elseif(EXISTS ${LISTDEMO_GOOGLETEST_SOURCE}/CMakeLists.txt)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  # SYSTEM: third-party headers, left out of -Werror.
  add_subdirectory(${LISTDEMO_GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest
    EXCLUDE_FROM_ALL SYSTEM)
  target_compile_options(gtest PRIVATE -O0)
else()
  message(FATAL_ERROR "GoogleTest's sources are not in ${LISTDEMO_GOOGLETEST_SOURCE}: ${want}")
endif()
