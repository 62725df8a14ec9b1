// sostav-slova.exe [WORD]: the game «Слова из слова» in a window, a program
// of the window system started through wWinMain. Its command line is read
// as on Linux; answers go to the standard output and error it was given.
#include <windows.h>
#undef MessageBox  // TApplication's, not windows.h's macro
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/windows_text.h"
#include "cli/os/program_io.h"
#include "platform/forms.h"
#include "ui/slova_command_line.h"
#include "ui/slova_start.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int /*show*/) {
  int count = 0;
  wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  const std::string problem = windows_text::ArgumentsProblem(count, arguments);
  const SlovaCommand command = ParseSlovaCommand(windows_text::Arguments(count, arguments));
  ::LocalFree(arguments);
  if (!problem.empty()) {
    WriteText(stderr, "sostav-slova: " + problem + "\n");
    return 2;
  }
  if (command.action != SlovaCommand::Action::Play) return AnswerSlovaCommand(command, stdout, stderr);
  int argc = 0;
  char* argv[] = {nullptr};
  TApplication application(argc, argv);
  StartSlova(command.word);
  return EXIT_SUCCESS;
}
