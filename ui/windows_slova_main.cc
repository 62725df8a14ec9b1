// sostav-slova.exe [WORD]: the game «Слова из слова» in a window, a program
// of the window system started through wWinMain. Its command line is read
// as on Linux; answers go to the standard output and error it was given.
#include <cstdlib>

#include "ui/slova_command_line.h"
#include "ui/slova_start.h"
#include "ui/windows_window_main.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int /*show*/) {
  const auto args = WindowArguments(kSlovaWindow.name);
  if (!args) return 2;
  const SlovaCommand command = ParseSlovaCommand(*args);
  if (command.action != SlovaCommand::Action::Open) return AnswerSlovaCommand(command, stdout, stderr);
  int argc = 0;
  char* argv[] = {nullptr};
  TApplication application(argc, argv);
  StartSlova(command.word);
  return EXIT_SUCCESS;
}
