// The start of the «5 букв» window once the application object exists: its
// title, its icon, its window, and the message loop until it closes.
#pragma once

/// Runs the «5 букв» window in Application; an error that escapes is shown.
void StartGuessWindow();
