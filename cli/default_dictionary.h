// Which dictionary sostav-cli reads when none is named.
#pragma once

#include <string>

/// The dictionary installed with the program.
inline constexpr const char* kInstalledDictionary = SOSTAV_INSTALLED_DICTIONARY;

/// "Word.txt" when the current directory has one (of any kind: what is
/// wrong with it is reported when it is opened), else `installed` when that
/// exists, else "Word.txt", whose absence the search then reports.
std::string DefaultDictionary(const std::string& installed = kInstalledDictionary);
