// sostav-guess: help with «5 букв» on the command line.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

/// Runs sostav-guess with the arguments after the program name, reading
/// standard input where asked, writing to `out` and messages to `err`.
/// Returns the exit status: 0 when some word is still possible, 1 when none
/// is, 2 on an error.
int RunGuess(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);
