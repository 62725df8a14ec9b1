// sostav-erudit-window.exe: the Эрудит window on Windows, a program of the
// window system (no console), started through wWinMain.
#include <windows.h>
#undef MessageBox  // TApplication's, not windows.h's macro

#include <cstdlib>

#include "base/cp1251_literal.h"
#include "platform/forms.h"
#include "ui/Unit6.h"
#include "ui/window_start.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int /*show*/) {
  // The window takes no arguments; the application is given none.
  int argc = 0;
  char* argv[] = {nullptr};
  TApplication application(argc, argv);
  RunWindow("Эрудит — ходы"_cp1251, [] { Application->CreateForm(EruditForm); });
  return EXIT_SUCCESS;
}
