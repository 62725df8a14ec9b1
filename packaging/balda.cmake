# Балда: sostav-balda with its manual page and bash completion, and the
# window with a desktop entry of its own.
install(TARGETS sostav-balda RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The manual pages are made from --help and --version, as sostav-cli's.
sostav_help2man_pages(sostav-balda)
install(FILES sostav-balda.bash-completion DESTINATION ${completions_dir} RENAME sostav-balda)

if(SOSTAV_BUILD_GUI)
  install(TARGETS sostav-balda-window RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  sostav_written_man_pages(sostav-balda-window)
  # Started in the dictionaries' folder, as the main window is.
  configure_file(io.github.sostav.Balda.desktop.in io.github.sostav.Balda.desktop @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/io.github.sostav.Balda.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endif()
