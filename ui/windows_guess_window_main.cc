// sostav-guess-window.exe: the «5 букв» window on Windows, a program of the
// window system (no console), started through wWinMain.
#include <windows.h>
#undef MessageBox  // TApplication's, not windows.h's macro

#include <cstdlib>

#include "platform/forms.h"
#include "ui/guess_start.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int /*show*/) {
  // The window takes no arguments; the application is given none.
  int argc = 0;
  char* argv[] = {nullptr};
  TApplication application(argc, argv);
  StartGuessWindow();
  return EXIT_SUCCESS;
}
