#include "ui/slova_command_line.h"

#include "base/cp1251.h"
#include "base/excerpt.h"
#include "cli/option_table.h"
#include "cli/program.h"

namespace {

constexpr const char* kProgram = "sostav-slova";

struct SlovaOptions {
  bool help = false;
  bool version = false;
};

constexpr OptionDefinition<SlovaOptions> kOptions[] = {kHelpOption<SlovaOptions>,
                                                       kVersionOption<SlovaOptions>};

std::string Usage() {
  return "Usage: sostav-slova [OPTION] [WORD]\n"
         "Open the window \"Слова из слова\", the game of finding the dictionary's words\n"
         "made of the letters of a long word: the game of WORD when given (resumed when\n"
         "it was saved), else the game played last. Games are saved in\n"
         "$XDG_DATA_HOME/sostav/slova (by default ~/.local/share/sostav/slova), on\n"
         "Windows in %APPDATA%\\sostav\\slova. The window is in Russian; it reads\n"
         "Word.txt in the current directory, else the installed one.\n"
         "\n" +
         OptionHelp(SyntaxOf<SlovaOptions>(kOptions)) +
         "\n"
         "On Linux, Qt's own options, such as -display and -platform, are also taken.\n";
}

SlovaCommand Answer(SlovaCommand::Action action) {
  SlovaCommand command;
  command.action = action;
  return command;
}

SlovaCommand Mistake(std::string problem) {
  return {.action = SlovaCommand::Action::Mistake, .word = std::nullopt, .mistake = std::move(problem)};
}

}  // namespace

SlovaCommand ParseSlovaCommand(const std::vector<std::string>& args) {
  SlovaOptions options;
  std::string error;
  const auto operands = ApplyOptions<SlovaOptions>(kProgram, kOptions, args, options, error);
  if (!operands) return Mistake(error);
  if (options.help) return Answer(SlovaCommand::Action::Help);
  if (options.version) return Answer(SlovaCommand::Action::Version);
  if (operands->size() > 1) return Mistake("one WORD at most, not " + QuotedExcerpt((*operands)[1]) + " too");
  SlovaCommand play;
  if (operands->empty()) return play;
  play.word = cp1251::FromUtf8Exact(operands->front());
  if (!play.word)
    return Mistake("the word " + QuotedExcerpt(operands->front()) +
                   " holds a character that Windows-1251 lacks");
  return play;
}

int AnswerSlovaCommand(const SlovaCommand& command, std::FILE* out, std::FILE* err) {
  const ProgramRun run(kProgram, out, err);
  switch (command.action) {
    case SlovaCommand::Action::Help:
      return program_frame::Answer(run, Usage());
    case SlovaCommand::Action::Version:
      return program_frame::Answer(run, program_frame::VersionText(kProgram));
    case SlovaCommand::Action::Mistake:
    case SlovaCommand::Action::Play:
      break;
  }
  return program_frame::Mistake(run, command.mistake);
}
