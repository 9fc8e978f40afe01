# The same commit builds to the same bytes wherever and whenever it is
# built. Paths: the compiler writes source and build paths into what it
# makes (file names of assertions, debug information), so both are written
# relative to the tree instead. The build tree is mapped last: it usually
# lies inside the source tree, and the last matching map is the one used.
add_compile_options(
  -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
  -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)

# Time: mingw's linker stamps the link time into every executable's header
# unless told not to.
if(WIN32)
  add_link_options(-Wl,--no-insert-timestamp)
endif()
