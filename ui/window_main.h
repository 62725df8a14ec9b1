// The main of a game's window on Linux.
#pragma once

#include "ui/window_command_line.h"

/// Answers --help and --version before Qt starts (they need no display),
/// says in one line when there is no display, makes the application, which
/// takes Qt's own options (-platform) out of argv, refuses any other
/// argument and runs `start` (the window shown and the message loop run).
/// Returns the program's exit status.
int RunWindowMain(const WindowProgram& program, int argc, char* argv[], void (*start)());
