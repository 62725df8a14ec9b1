# «Слова из слова»: the window with its manual page, its bash completion and
# a desktop entry of its own.
if(SOSTAV_BUILD_GUI)
  install(TARGETS sostav-slova RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  sostav_install_window_completion(sostav-slova)
  configure_file(sostav-slova.1.in sostav-slova.1 @ONLY)
  add_custom_command(
    OUTPUT sostav-slova.1.gz
    COMMAND gzip -9nkf sostav-slova.1
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/sostav-slova.1
    VERBATIM)
  add_custom_target(sostav_slova_man_page ALL DEPENDS sostav-slova.1.gz)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/sostav-slova.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  # Started in the dictionaries' folder, as the main window is.
  configure_file(io.github.sostav.Slova.desktop.in io.github.sostav.Slova.desktop @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/io.github.sostav.Slova.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endif()
