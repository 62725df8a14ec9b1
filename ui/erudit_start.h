// The start of the Эрудит window once the application object exists.
#pragma once

/// Runs the Эрудит window in Application; an error that escapes is shown.
void StartEruditWindow();
