// Which dictionary the programs read when none is named.
#pragma once

#include <string>

/// The dictionary installed with the programs: in the system's data folder,
/// or on Windows beside the program.
std::string InstalledDictionary();

/// "Word.txt" when the current directory has one (of any kind: what is
/// wrong with it is reported when it is opened), else `installed` when that
/// exists, else "Word.txt", whose absence the search then reports.
std::string DefaultDictionary(const std::string& installed = InstalledDictionary());
