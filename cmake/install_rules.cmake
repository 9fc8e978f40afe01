# What `cmake --install` puts where: the program, its manual and texts. The
# installed README gives a run's size, counted from the four lines README.md
# quotes (which the docs check holds to the program), CR LF on Windows.
file(READ README.md readme)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS README.md)
string(REGEX MATCH "```text\n([^`]*)```" four_lines "${readme}")
set(four_lines "${CMAKE_MATCH_1}")
set(readme_program list_demo${CMAKE_EXECUTABLE_SUFFIX})
set(readme_platform Linux)
if(WIN32)
  string(REPLACE "\n" "\r\n" four_lines "${four_lines}")
  set(readme_platform "64-bit Windows")
endif()
string(LENGTH "${four_lines}" readme_bytes)

# On Windows everything lies flat beside list_demo.exe, as the zip gives it,
# the texts with CR LF line ends.
if(WIN32)
  install(TARGETS list_demo RUNTIME DESTINATION . COMPONENT program)
  configure_file(packaging/README.txt.in README.txt @ONLY NEWLINE_STYLE CRLF)
  configure_file(LICENSE LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${PROJECT_BINARY_DIR}/README.txt ${PROJECT_BINARY_DIR}/LICENSE.txt
    DESTINATION . COMPONENT program)
  return()
endif()

include(GNUInstallDirs)
set(docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_DEBIAN_PACKAGE_NAME})
set(made ${PROJECT_BINARY_DIR}/packaging)
install(TARGETS list_demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
# Manuals and changelogs are installed compressed, as Debian has them, with
# no name or time in the gzip header: the same text, the same bytes.
function(add_gzipped_copy target source name)
  add_custom_command(OUTPUT ${made}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${made}/${name}
    COMMAND gzip -9nf ${made}/${name} DEPENDS ${source} VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${made}/${name}.gz)
endfunction()
add_gzipped_copy(manual_page ${PROJECT_SOURCE_DIR}/man/list_demo.1 list_demo.1)
install(FILES ${made}/list_demo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)
configure_file(packaging/README.txt.in ${made}/README @ONLY)
install(FILES ${made}/README DESTINATION ${docdir} COMPONENT program)
install(FILES LICENSE DESTINATION ${docdir} COMPONENT licence)

# What the Debian package alone carries: Debian's copyright file, which
# holds the licence in the package's place, its changelog, and lintian's
# notes, which depend on how the program is linked.
configure_file(packaging/copyright.in ${made}/copyright @ONLY)
configure_file(packaging/changelog.in ${made}/changelog.txt @ONLY)
add_gzipped_copy(debian_changelog ${made}/changelog.txt changelog)
install(FILES ${made}/copyright ${made}/changelog.gz DESTINATION ${docdir}
  COMPONENT debian EXCLUDE_FROM_ALL)
if(NOT LISTDEMO_PROGRAM_LINK STREQUAL "default")  # never packed
  configure_file(packaging/lintian-overrides.${LISTDEMO_PROGRAM_LINK}.in
    ${made}/lintian-overrides/${CPACK_DEBIAN_PACKAGE_NAME} @ONLY)
  install(FILES ${made}/lintian-overrides/${CPACK_DEBIAN_PACKAGE_NAME}
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
    COMPONENT debian EXCLUDE_FROM_ALL)
endif()
