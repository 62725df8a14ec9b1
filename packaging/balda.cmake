# Балда: sostav-balda with its manual pages and bash completion, and the
# window with a desktop entry of its own.
sostav_install_command_line_program(sostav-balda)

if(SOSTAV_BUILD_GUI)
  install(TARGETS sostav-balda-window RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  sostav_written_man_pages(sostav-balda-window)
  # Started in the dictionaries' folder, as the main window is.
  configure_file(io.github.sostav.Balda.desktop.in io.github.sostav.Balda.desktop @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/io.github.sostav.Balda.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endif()
