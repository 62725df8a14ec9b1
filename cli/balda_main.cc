/*
 * Hands every argument after the program name to RunBalda, writing to stdout and stderr.
 */
#include <cstdio>

#include "cli/balda_cli.h"

int main(int argc, char** argv) {
  return RunBalda(std::vector<std::string>(argv + 1, argv + argc), stdout, stderr);
}
