/*
 * Hands the arguments after the program name to RunGuess and exits with its status.
 */
#include <cstdio>

#include "cli/guess_cli.h"

int main(int argc, char** argv) {
  return RunGuess(std::vector<std::string>(argv + 1, argv + argc), stdout, stderr);
}
