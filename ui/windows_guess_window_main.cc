// sostav-guess-window.exe: the «5 букв» window on Windows, a program of the
// window system (no console), started through wWinMain.
#include <windows.h>
#undef MessageBox  // TApplication's, not windows.h's macro

#include "ui/guess_start.h"
#include "ui/windows_window_main.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int /*show*/) {
  return RunWindowProgram(kGuessWindow, StartGuessWindow);
}
