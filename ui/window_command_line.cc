/*
 * Defines the help texts of the game windows and reads their options. ReadWindowOptions applies
 * the --help and --version table through ApplyOptions and keeps the operands. ParseWindowCommand
 * also refuses any operand, and AnswerWindowCommand prints help, version or the mistake through
 * program_frame.
 */
#include "ui/window_command_line.h"

#include "base/excerpt.h"
#include "cli/program.h"

// The last field follows the no-display line and points to the command-line program, which needs
// no display.
const WindowProgram kBaldaWindow{
    "sostav-balda-window", "[OPTION]",
    "Open the window \"Балда — ходы\", which lists every legal move of a position\n"
    "of the word game Балда, best first. The window is in Russian; it reads\n"
    "Word.txt in the current directory, else the installed one. The same moves\n"
    "on the command line: sostav-balda.\n",
    "; sostav-balda finds the same moves without one"};

const WindowProgram kEruditWindow{
    "sostav-erudit-window", "[OPTION]",
    "Open the window \"Эрудит — ходы\", which lists every legal move of a board\n"
    "and rack of the crossword tile game Эрудит with its score, best first. The\n"
    "window is in Russian; it reads Word.txt in the current directory, else the\n"
    "installed one. The same moves on the command line: sostav-erudit.\n",
    "; sostav-erudit finds the same moves without one"};

const WindowProgram kGuessWindow{
    "sostav-guess-window", "[OPTION]",
    "Open the window \"5 букв — подсказки\", which shows, for the guesses of the\n"
    "five-letter game and their marks, the words still possible and the best next\n"
    "guess. The window is in Russian; it reads Word.txt in the current directory,\n"
    "else the installed one. The same hints on the command line: sostav-guess.\n",
    "; sostav-guess gives the same hints without one"};

namespace {

// The only two options; WindowOptionTable hands out this same table, so --help lists exactly
// these.
constexpr OptionDefinition<WindowOptions> kOptions[] = {kHelpOption<WindowOptions>,
                                                        kVersionOption<WindowOptions>};

WindowCommand Mistake(std::string problem) {
  return {.action = WindowAction::Mistake, .operands = {}, .mistake = std::move(problem)};
}

}  // namespace

std::span<const OptionDefinition<WindowOptions>> WindowOptionTable() { return kOptions; }

WindowCommand ReadWindowOptions(const char* program, const std::vector<std::string>& args) {
  WindowOptions options;
  std::string error;
  auto operands = ApplyOptions<WindowOptions>(program, kOptions, args, options, error);
  // When ApplyOptions cannot apply the arguments, its error text becomes the mistake.
  if (!operands) return Mistake(error);
  // Help is checked first, so when both --help and --version are given, help wins.
  if (options.help) return {.action = WindowAction::Help, .operands = {}, .mistake = {}};
  if (options.version) return {.action = WindowAction::Version, .operands = {}, .mistake = {}};
  return {.action = WindowAction::Open, .operands = std::move(*operands), .mistake = {}};
}

WindowCommand ParseWindowCommand(const WindowProgram& program, const std::vector<std::string>& args) {
  WindowCommand command = ReadWindowOptions(program.name, args);
  // Only the first operand is quoted: the arguments "a b" are refused as too many arguments,
  // quoting "a".
  if (command.action == WindowAction::Open && !command.operands.empty())
    return Mistake("too many arguments: " + QuotedExcerpt(command.operands.front()));
  return command;
}

// Gives the usage line, the about text and the option help built from the table, then a note on
// Qt's options.
std::string WindowUsage(const WindowProgram& program) {
  return std::string("Usage: ") + program.name + " " + program.synopsis + "\n" + std::string(program.about) +
         "\n" + OptionHelp(SyntaxOf(WindowOptionTable())) +
         "\n"
         "On Linux, Qt's own options, such as -display and -platform, are also taken.\n";
}

int AnswerWindowCommand(const WindowProgram& program, WindowAction action, const std::string& mistake,
                        std::FILE* out, std::FILE* err) {
  // ProgramRun ties the program's name to the two streams for program_frame.
  const ProgramRun run(program.name, out, err);
  switch (action) {
    case WindowAction::Help:
      return program_frame::Answer(run, WindowUsage(program));
    case WindowAction::Version:
      return program_frame::Answer(run, program_frame::VersionText(program.name));
    // Mistake and Open both reach program_frame::Mistake with the given text.
    case WindowAction::Mistake:
    case WindowAction::Open:
      break;
  }
  return program_frame::Mistake(run, mistake);
}
