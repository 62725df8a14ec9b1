// sostav-slova's command line, one for Linux and Windows: [OPTION] [WORD],
// read from the arguments the window system left (UTF-8).
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

struct SlovaCommand {
  enum class Action { Play, Help, Version, Mistake };
  Action action = Action::Play;
  std::optional<std::string> word;  ///< Play: the game to open (Windows-1251), else the one played last
  std::string mistake;              ///< Mistake: what is wrong, for the user
};

/// The command of the arguments after the program's name.
SlovaCommand ParseSlovaCommand(const std::vector<std::string>& args);

/// Prints what `command` answers (--help, --version or the mistake) as the
/// command-line programs do; returns the exit status. Not for Play.
int AnswerSlovaCommand(const SlovaCommand& command, std::FILE* out, std::FILE* err);
