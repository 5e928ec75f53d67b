# coredialogs_install_program(NAME): installs the program NAME into bin and its
# man page man/NAME.1.in, with the version and release date filled in, into
# man1; the man-page tests in tests/man check every program listed here.
function(coredialogs_install_program name)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  set(page ${PROJECT_BINARY_DIR}/man/${name}.1)
  configure_file(${PROJECT_SOURCE_DIR}/man/${name}.1.in ${page} @ONLY)
  coredialogs_compressed(${name}_man_page ${page})
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

  set_property(GLOBAL APPEND PROPERTY COREDIALOGS_PROGRAMS ${name})
endfunction()
