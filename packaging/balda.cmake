# Балда: sostav-balda with its manual page and bash completion, and the
# window with a desktop entry of its own.
sostav_install_command_line_program(sostav-balda)

if(SOSTAV_BUILD_GUI)
  install(TARGETS sostav-balda-window RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  configure_file(sostav-balda-window.1.in sostav-balda-window.1 @ONLY)
  add_custom_command(
    OUTPUT sostav-balda-window.1.gz
    COMMAND gzip -9nkf sostav-balda-window.1
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/sostav-balda-window.1
    VERBATIM)
  add_custom_target(sostav_balda_window_man_page ALL DEPENDS sostav-balda-window.1.gz)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/sostav-balda-window.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  # Started in the dictionaries' folder, as the main window is.
  configure_file(io.github.sostav.Balda.desktop.in io.github.sostav.Balda.desktop @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/io.github.sostav.Balda.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endif()
