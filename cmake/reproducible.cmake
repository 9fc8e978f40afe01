# The same commit builds to the same bytes wherever it is built: the
# compiler writes no source or build path (the build tree, mapped last, lies
# inside the source tree), and mingw's linker no time stamp.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
if(WIN32)
  add_link_options(-Wl,--no-insert-timestamp)
endif()
