/*
 * Reads sostav-slova's command line: ReadWindowOptions handles --help and --version, and the
 * operands left may hold at most one word, which is converted from UTF-8 to Windows-1251.
 * AnswerSlovaCommand hands the result to AnswerWindowCommand with kSlovaWindow.
 */
#include "ui/slova_command_line.h"

#include "base/cp1251.h"
#include "base/excerpt.h"

// The empty last field adds nothing after the no-display line.
const WindowProgram kSlovaWindow{
    "sostav-slova", "[OPTION] [WORD]",
    "Open the window \"Слова из слова\", the game of finding the dictionary's words\n"
    "made of the letters of a long word: the game of WORD when given (resumed when\n"
    "it was saved), else the game played last. Games are saved in\n"
    "$XDG_DATA_HOME/sostav/slova (by default ~/.local/share/sostav/slova), on\n"
    "Windows in %APPDATA%\\sostav\\slova. The window is in Russian; it reads\n"
    "Word.txt in the current directory, else the installed one.\n",
    ""};

namespace {

SlovaCommand Mistake(std::string problem) {
  return {.action = SlovaCommand::Action::Mistake, .word = std::nullopt, .mistake = std::move(problem)};
}

}  // namespace

SlovaCommand ParseSlovaCommand(const std::vector<std::string>& args) {
  const WindowCommand read = ReadWindowOptions(kSlovaWindow.name, args);
  // Help, Version and a bad option pass through unchanged, with no word.
  if (read.action != WindowAction::Open)
    return {.action = read.action, .word = std::nullopt, .mistake = read.mistake};
  const std::vector<std::string>& operands = read.operands;
  // With two operands, for example "а" and "б", the message quotes the second, "б".
  if (operands.size() > 1) return Mistake("one WORD at most, not " + QuotedExcerpt(operands[1]) + " too");
  SlovaCommand play;
  // No operand leaves word empty, so the game played last is opened.
  if (operands.empty()) return play;
  // FromUtf8Exact gives nothing when a character has no Windows-1251 byte, and that becomes a
  // mistake.
  play.word = cp1251::FromUtf8Exact(operands.front());
  if (!play.word)
    return Mistake("the word " + QuotedExcerpt(operands.front()) +
                   " holds a character that Windows-1251 lacks");
  return play;
}

int AnswerSlovaCommand(const SlovaCommand& command, std::FILE* out, std::FILE* err) {
  return AnswerWindowCommand(kSlovaWindow, command.action, command.mistake, out, err);
}
