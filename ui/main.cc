// sostav: finds the dictionary words that can be composed from the letters
// of a given word.
#include <cstdio>
#include <optional>

#include "platform/forms.h"
#include "ui/command_line.h"
#include "ui/map_window.h"
#include "ui/start.h"

int main(int argc, char* argv[]) {
  if (const auto status = AnswerCommandLine(argc, argv)) return *status;
  if (!DisplayNamed(argc, argv)) return 1;
  std::optional<DisplayFailureExit> startingQt(std::in_place);
  // A bad SOSTAV_MAP_WINDOW is no reason to refuse a search: say so and read the files.
  if (const auto& mapWindow = MapWindowOfEnvironment(); !mapWindow.problem.empty())
    std::fprintf(stderr, "sostav: %s: files are read\n", mapWindow.problem.c_str());
  TApplication application(argc, argv);
  startingQt.reset();
  StartProgram();
  return 0;
}
