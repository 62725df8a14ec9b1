// sostav-balda-window.exe: the Балда window on Windows, a program of the
// window system (no console), started through wWinMain.
#include <windows.h>
#undef MessageBox  // TApplication's, not windows.h's macro

#include <cstdlib>

#include "platform/forms.h"
#include "ui/balda_start.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int /*show*/) {
  // The window takes no arguments; the application is given none.
  int argc = 0;
  char* argv[] = {nullptr};
  TApplication application(argc, argv);
  StartBaldaWindow();
  return EXIT_SUCCESS;
}
