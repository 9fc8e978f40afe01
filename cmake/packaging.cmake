# The install rules, and the packages cpack makes of them: a Debian package,
# and a zip for Windows (the package presets deb and windows-zip, the last
# steps of the workflows release and windows).
# The maintainer is named here alone; the install rules' Debian copyright
# file and changelog take it from here.
set(CPACK_PACKAGE_NAME list_demo)
set(CPACK_PACKAGE_VENDOR "the list_demo authors")
set(CPACK_PACKAGE_CONTACT
    "${CPACK_PACKAGE_VENDOR} <maintainers@users.noreply.c-seed-fd832625.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "demonstration of a linked list on unbuffered console output")
set(CPACK_PACKAGE_DESCRIPTION [=[
list_demo builds a singly linked list of 37 and 27, prints it, appends 4
and prints it again, in four lines of right-aligned number fields. Each text
and each line end leaves the program as one unbuffered write; a refused
write or heap request ends the run with a one-line report on standard
error and exit status 1.]=])
set(CPACK_STRIP_FILES ON)
set(CPACK_VERBATIM_VARIABLES ON)
# Each tree packs into a folder of its own, whichever preset packs it.
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
# Debian package names take no underscore. Named here alone: the install
# rules, the changelog and lintian's notes take it from here.
set(CPACK_DEBIAN_PACKAGE_NAME list-demo)
include(cmake/install_rules.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The package is for the architecture the compiler builds for
# (program_linking.cmake), which in a cross build is not the machine's that
# cpack runs on, which is what dpkg would say.
if(listdemo_debian_arch)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${listdemo_debian_arch})
endif()
# The program is static: it depends on no other package, and CPack's own
# defaults say so (no Depends, no dpkg-shlibdeps), as they give the
# priority, optional.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  # The zip holds the program and its texts at its top, as they lie on
  # Windows (install_rules.cmake), not in a folder named after the zip.
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
else()
  set(CPACK_GENERATOR DEB)
  # The package carries Debian's copyright file, which holds the licence,
  # in place of the plain licence file. The DEB generator takes a component
  # that a plain install leaves out only when it installs by component;
  # grouped into one, that still makes one package.
  set(CPACK_COMPONENTS_ALL program debian)
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
endif()

# The same commit packs to the same bytes, whatever the umask, time zone
# and clock of the machine that packs it. cpack is a process of its own:
# these carry the source tree and the time of the last commit over to it
# (cpack_config.cmake), and fix what cpack alone leaves to that machine:
# the modes of directories before it packs them, and, after, what
# strip-nondeterminism fixes in each package.
set(CPACK_LISTDEMO_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/cpack_config.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/directory_modes.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/strip_nondeterminism.cmake)

# scripts/build-shipped: once packed, the program and its package are
# gathered in LISTDEMO_SHIPPED_DIR, and their sums printed. cpack knows the
# packages it made; where the program is, the build says.
if(LISTDEMO_SHIPPED_DIR)
  set(CPACK_LISTDEMO_SHIPPED_DIR ${LISTDEMO_SHIPPED_DIR})
  set(CPACK_LISTDEMO_PROGRAM_FILE ${PROJECT_BINARY_DIR}/packaging/shipped_program.txt)
  file(GENERATE OUTPUT ${CPACK_LISTDEMO_PROGRAM_FILE}
    CONTENT "$<TARGET_FILE:list_demo>")
  list(APPEND CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/gather_shipped.cmake)
endif()

include(CPack)
