# Эрудит: sostav-erudit with its manual page and bash completion.
include(${CMAKE_CURRENT_LIST_DIR}/command_line_program.cmake)
sostav_install_command_line_program(sostav-erudit)
