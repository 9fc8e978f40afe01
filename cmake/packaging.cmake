# The install rules, and what cpack makes of them: a Debian package, or a
# zip for Windows. The maintainer and the package's name live here alone.
set(CPACK_PACKAGE_VENDOR "the list_demo authors")
set(CPACK_PACKAGE_CONTACT "${CPACK_PACKAGE_VENDOR} <maintainers@users.noreply.c-seed-fd832625.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "demonstration of a linked list on unbuffered console output")
set(CPACK_PACKAGE_DESCRIPTION "list_demo builds a singly linked list of 37 and 27, prints it, appends 4
and prints it again. Each text and line end is one unbuffered write; a refused
write or heap request ends the run with a report and exit status 1.")
set(CPACK_STRIP_FILES ON)
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_DEBIAN_PACKAGE_NAME list-demo)  # Debian's names take no underscore
include(cmake/install_rules.cmake)

# For the architecture built for, not dpkg's in a cross build. Static, it
# depends on no package, as CPack's defaults say.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${listdemo_debian_arch})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)  # the files at the zip's top
else()
  # Debian's copyright file takes the licence's place: a component a plain
  # install leaves out is packed only by component, here all in one.
  set(CPACK_GENERATOR DEB)
  set(CPACK_COMPONENTS_ALL program debian)
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
endif()

# The same commit packs to the same bytes on any machine (packaging/): dated
# by its last commit, directory modes fixed before, the rest after.
set(CPACK_LISTDEMO_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/cpack_config.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/directory_modes.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/strip_nondeterminism.cmake)
# A shipped tree gathers its program and package, with their sums
# (scripts/build-shipped); where the program is, the build says.
if(LISTDEMO_SHIPPED_DIR)
  set(CPACK_LISTDEMO_SHIPPED_DIR ${LISTDEMO_SHIPPED_DIR})
  set(CPACK_LISTDEMO_PROGRAM_FILE ${PROJECT_BINARY_DIR}/packaging/shipped_program.txt)
  file(GENERATE OUTPUT ${CPACK_LISTDEMO_PROGRAM_FILE} CONTENT "$<TARGET_FILE:list_demo>")
  list(APPEND CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/gather_shipped.cmake)
endif()
include(CPack)
