/*
 * Runs a Linux window program's main. It parses the arguments before Qt starts, so it can answer
 * --help and --version, then checks the display and creates TApplication under DisplayFailureExit.
 * It then parses again what Qt left in argv, and runs start only for Open.
 */
#include "ui/window_main.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms.h"
#include "ui/command_line.h"

namespace {

std::vector<std::string> Arguments(int argc, char* argv[]) { return {argv + 1, argv + argc}; }

// Only Help and Version are answered early; a mistake waits for the second parse.
bool Answers(const WindowCommand& command) {
  return command.action == WindowAction::Help || command.action == WindowAction::Version;
}

}  // namespace

int RunWindowMain(const WindowProgram& program, int argc, char* argv[], void (*start)()) {
  // A mistake waits until Qt has taken its own options: "-platform" is none.
  if (const WindowCommand early = ParseWindowCommand(program, Arguments(argc, argv)); Answers(early))
    return AnswerWindowCommand(program, early.action, early.mistake, stdout, stderr);
  // Without a display, DisplayNamed says so and the program exits with status 1.
  if (!DisplayNamed(argc, argv, program.name, program.withoutDisplay)) return 1;
  // DisplayFailureExit lives only while TApplication is built; reset ends it right after.
  std::optional<DisplayFailureExit> startingQt(std::in_place, program.name);
  TApplication application(argc, argv);
  startingQt.reset();
  // The arguments are parsed again because TApplication took Qt's own options out of argv, so
  // -platform no longer counts as an operand.
  const WindowCommand command = ParseWindowCommand(program, Arguments(argc, argv));
  if (command.action != WindowAction::Open)
    return AnswerWindowCommand(program, command.action, command.mistake, stdout, stderr);
  start();
  return 0;
}
