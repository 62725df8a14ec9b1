# «5 букв»: sostav-guess with its manual page and bash completion, and the
# window with its manual pages and a desktop entry of its own.
sostav_install_command_line_program(sostav-guess)

if(SOSTAV_BUILD_GUI)
  install(TARGETS sostav-guess-window RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  sostav_written_man_pages(sostav-guess-window)
  # Started in the dictionaries' folder, as the main window is.
  configure_file(io.github.sostav.Guess.desktop.in io.github.sostav.Guess.desktop @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/io.github.sostav.Guess.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endif()
