/*
 * Starts sostav-erudit under the user's locale, passing the arguments after the program name to
 * RunErudit.
 */
#include <cstdio>

#include "cli/erudit_cli.h"
#include "cli/program.h"

int main(int argc, char** argv) {
  program_frame::UseUserLocale();
  return RunErudit(std::vector<std::string>(argv + 1, argv + argc), stdout, stderr);
}
