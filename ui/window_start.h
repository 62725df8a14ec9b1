// The start of a game's window once the application object exists: its
// title, its icon, its window, and the message loop until it closes.
#pragma once

#include <functional>
#include <string_view>

/// Runs the window `create` makes (by Application->CreateForm) in
/// Application under `title` (Windows-1251); an error that escapes is shown.
void RunWindow(std::string_view title, const std::function<void()>& create);
