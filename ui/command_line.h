// What the window program does with its command line before it starts Qt:
// Qt cannot answer --help without a display, and without one it aborts.
#pragma once

#include <optional>

/// --help (-h) and --version (-V): printed to standard output; the exit
/// status. Nothing when the command line is one that opens the window.
std::optional<int> AnswerCommandLine(int argc, char* argv[]);

/// False, after one line on standard error ("PROGRAM: no display ..."
/// and `instead`, "" or "; sostav-cli searches without one"), when there
/// is no display to open the window on: none named by the environment or
/// the command line.
bool DisplayNamed(int argc, char* argv[], const char* program = "sostav",
                  const char* instead = "; sostav-cli searches without one");

/// While it lives, a display that cannot be reached ends the program with
/// one line on standard error ("PROGRAM: cannot open the window ...") and
/// status 1, where Qt would abort.
class DisplayFailureExit {
 public:
  explicit DisplayFailureExit(const char* program = "sostav");
  ~DisplayFailureExit();
  DisplayFailureExit(const DisplayFailureExit&) = delete;
  DisplayFailureExit& operator=(const DisplayFailureExit&) = delete;
};
