#include <clocale>
#include <cstdio>

#include "cli/cli.h"

int main(int argc, char** argv) {
  // The decimal separator of the reported time follows the user's locale.
  std::setlocale(LC_ALL, "");
  return RunCli(std::vector<std::string>(argv + 1, argv + argc), stdout, stderr);
}
