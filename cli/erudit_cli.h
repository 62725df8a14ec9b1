// sostav-erudit: the moves of a position of Эрудит on the command line.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

/// Runs sostav-erudit with the arguments after the program name, reading
/// standard input where asked, writing the moves to `out` and messages to
/// `err`. Returns the exit status: 0 when a move was found, 1 when none
/// was, 2 on an error.
int RunErudit(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);
