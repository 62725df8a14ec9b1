// From the command line to the search's rules and the found words' shaping.
#pragma once

#include <string>
#include <string_view>

#include "cli/cli_options.h"

/// WORD split into its letters and its blanks.
struct SourceWord {
  std::string shown;    ///< Windows-1251, upper-cased, '?' kept: as the caption names it
  std::string letters;  ///< the same without the blanks
  int blanks = 0;       ///< how many '?' it had (none with --no-blanks)
};

/// The source word of the search: `word` (Windows-1251) upper-cased, its
/// '?' taken out as blanks when `blanks` is set.
SourceWord MakeSourceWord(std::string_view word, bool blanks);

/// Completes options.game for `source`: its letters, its blanks in the
/// rules, and when the found words are shaped, the filter and the tile
/// values (read from the --values file). Returns a message for the user, or "".
std::string CompleteGameOptions(const SourceWord& source, CliOptions& options);
