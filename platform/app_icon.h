// The application's icon, and the desktop entry it belongs to.
#pragma once

#include <string_view>

/// Gives every window the icon built into the program under `desktopId`
/// (one picture per size), and names `desktopId` as the application's
/// desktop entry, through which window systems such as Wayland find its
/// name and icon. Call after the application object exists.
void SetApplicationIcon(std::string_view desktopId);
