// What a window program does in its wWinMain on Windows: takes the user's
// locale (the decimal separator of the numbers it shows, as Qt sets it on
// Linux), makes the application without arguments (the windows take none)
// and starts its window.
#pragma once

#include <clocale>
#include <cstdlib>

#include "platform/forms.h"

/// Runs `start` (the window shown and the message loop run) in an
/// application of its own; the program's exit status.
inline int RunWindowProgram(void (*start)()) {
  std::setlocale(LC_ALL, "");
  int argc = 0;
  char* argv[] = {nullptr};
  TApplication application(argc, argv);
  start();
  return EXIT_SUCCESS;
}
