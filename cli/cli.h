// sostav-cli: the word search on the command line.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

/// Runs sostav-cli with the arguments after the program name, writing found
/// words to `out` and messages to `err`. Returns the exit status: 0 when a
/// word was found, 1 when none was, 2 on an error.
int RunCli(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);
