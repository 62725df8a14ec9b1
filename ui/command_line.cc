/*
 * Answers --help and --version before Qt starts, and checks that the environment or the command
 * line names a display, which Qt needs. For its lifetime, DisplayFailureExit installs ExitOnFatal
 * as Qt's message handler. It keeps the program name and the previous handler in this file's
 * statics, so a fatal Qt message becomes one line on standard error and exit status 1.
 */
#include "ui/command_line.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "Usage: sostav [OPTION]\n"
    "Open the window \"Программа составления слов\", which finds in a dictionary every word\n"
    "that can be composed from the letters of a given word. The window is in\n"
    "Russian; it searches Word.txt in the current directory until another\n"
    "dictionary is chosen.\n"
    "\n"
    "  -h, --help     display this help and exit\n"
    "  -V, --version  output version information and exit\n"
    "\n"
    "Qt's own options, such as -display and -platform, are also taken.\n"
    "The same search on the command line, without a display: sostav-cli.\n";

int Print(const char* text) {
  // Flushing catches a write that fails, for example to a closed pipe, so the exit status reports
  // it.
  const bool written = std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0;
  if (!written) std::fputs("sostav: cannot write to standard output\n", stderr);
  return written ? 0 : 1;
}

bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  // A variable set to an empty value counts as unset.
  return value != nullptr && *value != '\0';
}

QtMessageHandler previousHandler = nullptr;
const char* failingProgram = "sostav";

void ExitOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    // Other messages go on to the handler this one replaced.
    if (previousHandler != nullptr) previousHandler(type, context, message);
    return;
  }
  // Qt's own last words advise reinstalling, which would not help.
  const char* display = std::getenv("DISPLAY");
  std::fprintf(stderr, "%s: cannot open the window: no display could be reached (DISPLAY=%s)\n",
               failingProgram, display != nullptr ? display : "");
  // _Exit ends the program at once, before Qt's own abort, without running exit handlers.
  std::_Exit(1);
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // The first help or version option on the line is answered; other arguments are left to Qt.
    if (argument == "--help" || argument == "-h") return Print(kUsage);
    if (argument == "--version" || argument == "-V") return Print("sostav " SOSTAV_VERSION "\n");
  }
  return std::nullopt;
}

bool DisplayNamed(int argc, char* argv[], const char* program, const char* instead) {
  // A display that is named is not checked here for being reachable; DisplayFailureExit covers
  // that case.
  if (Set("QT_QPA_PLATFORM") || Set("DISPLAY") || Set("WAYLAND_DISPLAY")) return true;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "-display" || argument == "-platform") return true;
  }
  std::fprintf(stderr,
               "%s: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)%s\n",
               program, instead);
  return false;
}

DisplayFailureExit::DisplayFailureExit(const char* program) {
  failingProgram = program;
  previousHandler = qInstallMessageHandler(ExitOnFatal);
}

DisplayFailureExit::~DisplayFailureExit() { qInstallMessageHandler(previousHandler); }
