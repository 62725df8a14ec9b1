# Эрудит: sostav-erudit with its manual page and bash completion.
install(TARGETS sostav-erudit RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The manual page is made from --help and --version, as sostav-cli's; in
# a UTF-8 locale, or help2man writes the Russian letters as '?'.
configure_file(sostav-erudit.h2m.in sostav-erudit.h2m @ONLY)
add_custom_command(
  OUTPUT sostav-erudit.1.gz
  COMMAND ${HELP2MAN} --locale=C.UTF-8 --no-info --section=1 --include=${CMAKE_CURRENT_BINARY_DIR}/sostav-erudit.h2m
          --output=sostav-erudit.1 $<TARGET_FILE:sostav-erudit>
  COMMAND gzip -9nf sostav-erudit.1
  DEPENDS sostav-erudit ${CMAKE_CURRENT_BINARY_DIR}/sostav-erudit.h2m
  COMMENT "Making the manual page of sostav-erudit from its --help"
  VERBATIM)
add_custom_target(sostav_erudit_man_page ALL DEPENDS sostav-erudit.1.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/sostav-erudit.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES sostav-erudit.bash-completion DESTINATION ${completions_dir} RENAME sostav-erudit)
