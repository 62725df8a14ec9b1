// sostav-guess-window: the hints of «5 букв», in a window.
#include <optional>

#include "platform/forms.h"
#include "ui/command_line.h"
#include "ui/guess_start.h"

int main(int argc, char* argv[]) {
  constexpr const char* kProgram = "sostav-guess-window";
  if (!DisplayNamed(argc, argv, kProgram, "; sostav-guess gives the same hints without one")) return 1;
  std::optional<DisplayFailureExit> startingQt(std::in_place, kProgram);
  TApplication application(argc, argv);
  startingQt.reset();
  StartGuessWindow();
  return 0;
}
