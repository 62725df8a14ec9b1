#include <cstdio>

#include "cli/erudit_cli.h"

int main(int argc, char** argv) {
  return RunErudit(std::vector<std::string>(argv + 1, argv + argc), stdout, stderr);
}
