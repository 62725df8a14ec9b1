// The reasons the window gives for a dictionary it cannot open or read.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

/// Why `error` happened, in Russian whatever the locale (the system's own
/// texts follow LC_MESSAGES and would put English into a Russian box), in
/// small letters to follow a colon. Windows-1251. A rare system error the
/// program has no text for is named by its number and the system's words.
std::string ErrorReason(const std::error_code& error);

/// "<what> «<file>»: <the reason>", in Russian (Windows-1251): the box of a
/// dictionary that cannot be opened or read to its end.
std::string FileError(std::string_view what, std::string_view file, const std::error_code& error);
