// The start of sostav-slova once the application object exists: its title,
// its icon, its window (with the game of a word given), and the message
// loop until the window closes.
#pragma once

#include <optional>
#include <string>

/// Runs the game in Application; `word` (Windows-1251): the game to open
/// in place of the one played last. An error that escapes is shown.
void StartSlova(const std::optional<std::string>& word);
