// The command line of a window program, read the same way on Linux and
// Windows from the arguments the window system left (UTF-8): --help and
// --version, answered as the command-line programs answer them, and
// mistakes refused with a pointer to --help.
#pragma once

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/option_table.h"

/// What a window program says of itself in --help and without a display.
struct WindowProgram {
  const char* name;            ///< "sostav-balda-window"
  const char* synopsis;        ///< after "Usage: NAME ": "[OPTION]"
  std::string_view about;      ///< what the window does, lines of --help
  const char* withoutDisplay;  ///< after "no display ...": "; sostav-balda finds ..." or ""
};

/// The windows of the games, which take no operands.
extern const WindowProgram kBaldaWindow;
extern const WindowProgram kEruditWindow;
extern const WindowProgram kGuessWindow;

struct WindowOptions {
  bool help = false;
  bool version = false;
};

/// The options every window program takes.
std::span<const OptionDefinition<WindowOptions>> WindowOptionTable();

enum class WindowAction { Open, Help, Version, Mistake };

struct WindowCommand {
  WindowAction action = WindowAction::Open;
  std::vector<std::string> operands;  ///< Open: the arguments after the options
  std::string mistake;                ///< Mistake: what is wrong, for the user
};

/// The options among `args` (the arguments after the program's name); the
/// operands are left to the program.
WindowCommand ReadWindowOptions(const char* program, const std::vector<std::string>& args);

/// ReadWindowOptions, with any operand a mistake: for a window that takes none.
WindowCommand ParseWindowCommand(const WindowProgram& program, const std::vector<std::string>& args);

/// The text of --help.
std::string WindowUsage(const WindowProgram& program);

/// Prints what `action` answers (--help, --version or `mistake`) as the
/// command-line programs do; returns the exit status. Not for Open.
int AnswerWindowCommand(const WindowProgram& program, WindowAction action, const std::string& mistake,
                        std::FILE* out, std::FILE* err);
