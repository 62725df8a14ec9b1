# A command-line program as sostav installs it: the program, its manual page
# made from its --help and --version (with packaging/NAME.h2m.in), and its
# bash completion (packaging/NAME.bash-completion).
function(sostav_install_command_line_program name)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # In a UTF-8 locale, or help2man writes the Russian letters as '?'.
  configure_file(${name}.h2m.in ${name}.h2m @ONLY)
  add_custom_command(
    OUTPUT ${name}.1.gz
    COMMAND ${HELP2MAN} --locale=C.UTF-8 --no-info --section=1 --include=${CMAKE_CURRENT_BINARY_DIR}/${name}.h2m
            --output=${name}.1 $<TARGET_FILE:${name}>
    COMMAND gzip -9nf ${name}.1
    DEPENDS ${name} ${CMAKE_CURRENT_BINARY_DIR}/${name}.h2m
    COMMENT "Making the manual page of ${name} from its --help"
    VERBATIM)
  add_custom_target(${name}_man_page ALL DEPENDS ${name}.1.gz)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${name}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${name}.bash-completion DESTINATION ${completions_dir} RENAME ${name})
endfunction()
