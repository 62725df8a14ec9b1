# «5 букв»: sostav-guess with its manual page and bash completion.
install(TARGETS sostav-guess RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The manual page is made from --help and --version, as sostav-cli's; in
# a UTF-8 locale, or help2man writes the Russian letters as '?'.
configure_file(sostav-guess.h2m.in sostav-guess.h2m @ONLY)
add_custom_command(
  OUTPUT sostav-guess.1.gz
  COMMAND ${HELP2MAN} --locale=C.UTF-8 --no-info --section=1 --include=${CMAKE_CURRENT_BINARY_DIR}/sostav-guess.h2m
          --output=sostav-guess.1 $<TARGET_FILE:sostav-guess>
  COMMAND gzip -9nf sostav-guess.1
  DEPENDS sostav-guess ${CMAKE_CURRENT_BINARY_DIR}/sostav-guess.h2m
  COMMENT "Making the manual page of sostav-guess from its --help"
  VERBATIM)
add_custom_target(sostav_guess_man_page ALL DEPENDS sostav-guess.1.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/sostav-guess.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES sostav-guess.bash-completion DESTINATION ${completions_dir} RENAME sostav-guess)
