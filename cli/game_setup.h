// From the command line to the search's rules and the found words' shaping.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/cli_options.h"
#include "game/found_words.h"
#include "search/match_rules.h"

/// WORD split into its letters and its blanks.
struct SourceWord {
  std::string shown;    ///< Windows-1251, upper-cased, '?' kept: as the caption names it
  std::string letters;  ///< the same without the blanks
  int blanks = 0;       ///< how many '?' it had (none with --no-blanks)
};

/// The source word of the search: `word` (Windows-1251) upper-cased, its
/// '?' taken out as blanks when `blanks` is set.
SourceWord MakeSourceWord(std::string_view word, bool blanks);

MatchRules MakeMatchRules(const CliOptions& options, const SourceWord& source);

/// What FoundWords needs, for a search run with `rules`; reads the --values
/// file. On a mistake returns nothing and sets `error` to a message for the user.
std::optional<GameOptions> MakeGameOptions(const CliOptions& options, const SourceWord& source,
                                           const MatchRules& rules, std::string& error);
