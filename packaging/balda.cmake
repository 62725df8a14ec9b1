# Балда: sostav-balda with its manual pages and bash completion, and the
# window with a desktop entry of its own.
sostav_install_command_line_program(sostav-balda)

if(SOSTAV_BUILD_GUI)
  sostav_install_window(sostav-balda-window io.github.sostav.Balda)
endif()
