// The program's start once the application object exists: its title, its
// icon, its two windows, and the message loop until the main window closes.
#pragma once

/// Runs the program in Application; an error that escapes is shown.
void StartProgram();
