// Which dictionary sostav-cli reads when none is named.
#pragma once

#include <string>

#include "cli/os/program_io.h"

/// "Word.txt" when the current directory has one (of any kind: what is
/// wrong with it is reported when it is opened), else `installed` when that
/// exists, else "Word.txt", whose absence the search then reports.
std::string DefaultDictionary(const std::string& installed = InstalledDictionary());
