// sostav-slova [WORD]: the game «Слова из слова» in a window; the game of
// WORD when given, else the one played last.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms.h"
#include "ui/command_line.h"
#include "ui/slova_command_line.h"
#include "ui/slova_start.h"

namespace {

constexpr const char* kProgram = "sostav-slova";

std::vector<std::string> Arguments(int argc, char* argv[]) { return {argv + 1, argv + argc}; }

}  // namespace

int main(int argc, char* argv[]) {
  // --help and --version need no display, so they are answered before Qt
  // starts; a mistake waits until Qt has taken its own options (-platform).
  if (const SlovaCommand early = ParseSlovaCommand(Arguments(argc, argv));
      early.action == SlovaCommand::Action::Help || early.action == SlovaCommand::Action::Version)
    return AnswerSlovaCommand(early, stdout, stderr);
  if (!DisplayNamed(argc, argv, kProgram, "")) return 1;
  std::optional<DisplayFailureExit> startingQt(std::in_place, kProgram);
  TApplication application(argc, argv);  // takes its own options out of argv
  startingQt.reset();
  const SlovaCommand command = ParseSlovaCommand(Arguments(argc, argv));
  if (command.action != SlovaCommand::Action::Open) return AnswerSlovaCommand(command, stdout, stderr);
  StartSlova(command.word);
  return 0;
}
