/*
 * Sets the user's locale, then runs the program on the arguments.
 */
#include <cstdio>

#include "cli/cli.h"
#include "cli/program.h"

int main(int argc, char** argv) {
  program_frame::UseUserLocale();
  return RunCli(std::vector<std::string>(argv + 1, argv + argc), stdout, stderr);
}
