// sostav-guess-window.exe: the «5 букв» window on Windows, a program of the
// window system (no console), started through wWinMain.
#include <windows.h>
#undef MessageBox  // TApplication's, not windows.h's macro

#include <clocale>
#include <cstdlib>

#include "platform/forms.h"
#include "ui/guess_start.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int /*show*/) {
  // The decimal separator of the words left on average is the user's, as on
  // Linux, where Qt sets the locale.
  std::setlocale(LC_ALL, "");
  // The window takes no arguments; the application is given none.
  int argc = 0;
  char* argv[] = {nullptr};
  TApplication application(argc, argv);
  StartGuessWindow();
  return EXIT_SUCCESS;
}
