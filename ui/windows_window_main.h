// What a window program does in its wWinMain on Windows: reads its command
// line as on Linux, answering --help, --version and mistakes on the
// standard output and error it was given; takes the user's locale (the
// decimal separator of the numbers it shows, as Qt sets it on Linux), makes
// the application and starts its window.
#pragma once

#include <windows.h>
#undef MessageBox  // TApplication's, not windows.h's macro
#include <shellapi.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "base/windows_text.h"
#include "cli/os/program_io.h"
#include "platform/forms.h"
#include "ui/window_command_line.h"

/// The arguments after the program's name, in UTF-8; nothing, after a line
/// on standard error, when one holds what UTF-8 cannot spell.
inline std::optional<std::vector<std::string>> WindowArguments(const char* program) {
  int count = 0;
  wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  const std::string problem = windows_text::ArgumentsProblem(count, arguments);
  std::vector<std::string> utf8 = windows_text::Arguments(count, arguments);
  ::LocalFree(arguments);
  if (!problem.empty()) {
    WriteText(stderr, std::string(program) + ": " + problem + "\n");
    return std::nullopt;
  }
  return utf8;
}

/// Runs `start` (the window shown and the message loop run) in an
/// application of its own, the command line not read; the program's exit
/// status.
inline int RunWindowProgram(void (*start)()) {
  std::setlocale(LC_ALL, "");
  int argc = 0;
  char* argv[] = {nullptr};
  TApplication application(argc, argv);
  start();
  return EXIT_SUCCESS;
}

/// RunWindowProgram for a window that takes no arguments but --help and
/// --version, which it answers, and refuses any other.
inline int RunWindowProgram(const WindowProgram& program, void (*start)()) {
  const auto args = WindowArguments(program.name);
  if (!args) return 2;
  const WindowCommand command = ParseWindowCommand(program, *args);
  if (command.action != WindowAction::Open)
    return AnswerWindowCommand(program, command.action, command.mistake, stdout, stderr);
  return RunWindowProgram(start);
}
