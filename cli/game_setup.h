// From the command line to the search's rules and the found words' shaping.
#pragma once

#include <optional>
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

/// The bytes of a small regular file (a table of letter values, a premium
/// map: `what`, for the message), or nothing with the reason in `error`: a
/// device or a pipe could give bytes without end.
std::optional<std::string> ReadSmallFile(const std::string& path, std::string_view what, std::string& error);

/// Completes options.game for `source`: its letters, its blanks in the
/// rules, and when the found words are shaped, the filter and the tile
/// values (read from the --values file). Returns a message for the user, or "".
std::string CompleteGameOptions(const SourceWord& source, CliOptions& options);
