# Балда: sostav-balda with its manual page and bash completion, and the
# window with a desktop entry of its own.
install(TARGETS sostav-balda RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The manual page is made from --help and --version, as sostav-cli's; in
# a UTF-8 locale, or help2man writes the Russian letters as '?'.
configure_file(sostav-balda.h2m.in sostav-balda.h2m @ONLY)
add_custom_command(
  OUTPUT sostav-balda.1.gz
  COMMAND ${HELP2MAN} --locale=C.UTF-8 --no-info --section=1 --include=${CMAKE_CURRENT_BINARY_DIR}/sostav-balda.h2m
          --output=sostav-balda.1 $<TARGET_FILE:sostav-balda>
  COMMAND gzip -9nf sostav-balda.1
  DEPENDS sostav-balda ${CMAKE_CURRENT_BINARY_DIR}/sostav-balda.h2m
  COMMENT "Making the manual page of sostav-balda from its --help"
  VERBATIM)
add_custom_target(sostav_balda_man_page ALL DEPENDS sostav-balda.1.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/sostav-balda.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES sostav-balda.bash-completion DESTINATION ${completions_dir} RENAME sostav-balda)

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
