// sostav-balda-window.exe: the Балда window on Windows, a program of the
// window system (no console), started through wWinMain.
#include <windows.h>
#undef MessageBox  // TApplication's, not windows.h's macro

#include "ui/balda_start.h"
#include "ui/windows_window_main.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int /*show*/) {
  return RunWindowProgram(kBaldaWindow, StartBaldaWindow);
}
