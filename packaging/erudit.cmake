# Эрудит: sostav-erudit with its manual page and bash completion, and the
# window with a desktop entry of its own.
sostav_install_command_line_program(sostav-erudit)

if(SOSTAV_BUILD_GUI)
  install(TARGETS sostav-erudit-window RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  sostav_written_man_pages(sostav-erudit-window)
  # Started in the dictionaries' folder, as the main window is.
  configure_file(io.github.sostav.Erudit.desktop.in io.github.sostav.Erudit.desktop @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/io.github.sostav.Erudit.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endif()
