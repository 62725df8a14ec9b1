# Эрудит: sostav-erudit with its manual page and bash completion.
sostav_install_command_line_program(sostav-erudit)
