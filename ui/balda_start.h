// The start of the Балда window once the application object exists: its
// title, its icon, its window, and the message loop until it closes.
#pragma once

/// Runs the Балда window in Application; an error that escapes is shown.
void StartBaldaWindow();
