# «5 букв»: sostav-guess with its manual page and bash completion, and the
# window with its manual pages and a desktop entry of its own.
sostav_install_command_line_program(sostav-guess)

if(SOSTAV_BUILD_GUI)
  sostav_install_window(sostav-guess-window io.github.sostav.Guess)
endif()
