// sostav-slova's command line, one for Linux and Windows: [OPTION] [WORD],
// read from the arguments the window system left (UTF-8).
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "ui/window_command_line.h"

/// What sostav-slova says of itself.
extern const WindowProgram kSlovaWindow;

struct SlovaCommand {
  using Action = WindowAction;
  Action action = Action::Open;
  std::optional<std::string> word;  ///< Open: the game to open (Windows-1251), else the one played last
  std::string mistake;              ///< Mistake: what is wrong, for the user
};

/// The command of the arguments after the program's name.
SlovaCommand ParseSlovaCommand(const std::vector<std::string>& args);

/// Prints what `command` answers (--help, --version or the mistake) as the
/// command-line programs do; returns the exit status. Not for Open.
int AnswerSlovaCommand(const SlovaCommand& command, std::FILE* out, std::FILE* err);
