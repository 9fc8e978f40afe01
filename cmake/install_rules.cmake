# What `cmake --install` puts where: the program, its manual and its
# documents, nothing else (the libraries, tests and benchmarks stay in the
# build tree).
#
# The README installed is written for the installed program, which is all
# its reader has: one text for every platform (packaging/README.txt.in),
# with what differs filled in here. The size of a run's output it states is
# counted from the four lines that README.md quotes (its first text block,
# which the docs check holds to what the program writes, byte for byte),
# with a CR more for each line end on Windows.
file(READ README.md readme)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS README.md)
string(REGEX MATCH "```text\n([^`]*)```" four_lines "${readme}")
set(four_lines "${CMAKE_MATCH_1}")
if(WIN32)
  set(readme_platform "64-bit Windows")
  set(readme_console "a console (Command Prompt or PowerShell)")
  string(REPLACE "\n" "\r\n" four_lines "${four_lines}")
  set(readme_line_end "CR LF")
  set(readme_needs_no "it needs no DLL beside it\nand no installation")
  set(readme_licence LICENSE.txt)
else()
  set(readme_platform Linux)
  set(readme_console "a shell")
  set(readme_line_end "a line feed")
  set(readme_manual [=[


Its manual page (man list_demo) names each report, when it appears and
what standard output then holds, and what memory limits do before the
program starts.]=])
  set(readme_needs_no "it needs no library and no\nother package")
  set(readme_licence "LICENSE (in the Debian\npackage, copyright)")
endif()
string(LENGTH "${four_lines}" readme_bytes)
set(readme_program list_demo${CMAKE_EXECUTABLE_SUFFIX})

# On Windows everything lies flat beside list_demo.exe, as the zip gives
# it; the texts there have CR LF line ends, which every Windows editor
# shows.
if(WIN32)
  install(TARGETS list_demo RUNTIME DESTINATION . COMPONENT program)
  # Twice: CMake ends the template's lines in CR LF, but not the line ends
  # inside a value put into it, which the second pass then meets as lines.
  configure_file(packaging/README.txt.in README.lf.txt @ONLY)
  configure_file(${PROJECT_BINARY_DIR}/README.lf.txt README.txt @ONLY NEWLINE_STYLE CRLF)
  configure_file(LICENSE LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${PROJECT_BINARY_DIR}/README.txt ${PROJECT_BINARY_DIR}/LICENSE.txt
    DESTINATION . COMPONENT program)
  return()
endif()

include(GNUInstallDirs)
set(listdemo_docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_DEBIAN_PACKAGE_NAME})

install(TARGETS list_demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  COMPONENT program)

# Manuals and changelogs are installed compressed, as Debian has them;
# without a name or a time in the gzip header (-n), so that the same text
# always compresses to the same bytes.
function(add_gzipped_copy target source name)
  set(copy ${PROJECT_BINARY_DIR}/packaging/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND gzip -9nf ${copy}
    DEPENDS ${source} VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${copy}.gz)
endfunction()

add_gzipped_copy(manual_page ${PROJECT_SOURCE_DIR}/man/list_demo.1 list_demo.1)
install(FILES ${PROJECT_BINARY_DIR}/packaging/list_demo.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)
configure_file(packaging/README.txt.in packaging/README @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/README
  DESTINATION ${listdemo_docdir} COMPONENT program)
install(FILES LICENSE DESTINATION ${listdemo_docdir} COMPONENT licence)

# What only the Debian package carries, asked for by name (the deb's
# component list): Debian's copyright file, which holds the licence in the
# package's place, its changelog, and the notes for lintian, which depend
# on how the program is linked (program_linking.cmake).
# They name the package and its maintainer as the packages do
# (packaging.cmake).
configure_file(packaging/copyright.in packaging/copyright @ONLY)
configure_file(packaging/changelog.in packaging/changelog.txt @ONLY)
add_gzipped_copy(debian_changelog ${PROJECT_BINARY_DIR}/packaging/changelog.txt changelog)
install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright
  ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  DESTINATION ${listdemo_docdir} COMPONENT debian EXCLUDE_FROM_ALL)
# The instrumented builds link as the compiler does, and are never packed.
if(LISTDEMO_PROGRAM_LINK STREQUAL "default")
  return()
endif()
configure_file(packaging/lintian-overrides.${LISTDEMO_PROGRAM_LINK}.in
  packaging/lintian-overrides/${CPACK_DEBIAN_PACKAGE_NAME} @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/lintian-overrides/${CPACK_DEBIAN_PACKAGE_NAME}
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
  COMPONENT debian EXCLUDE_FROM_ALL)
