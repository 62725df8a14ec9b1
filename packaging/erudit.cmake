# Эрудит: sostav-erudit with its manual page and bash completion, and the
# window with its manual pages and a desktop entry of its own.
sostav_install_command_line_program(sostav-erudit)

if(SOSTAV_BUILD_GUI)
  sostav_install_window(sostav-erudit-window io.github.sostav.Erudit)
endif()
