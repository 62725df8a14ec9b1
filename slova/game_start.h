// A game begun or resumed over a dictionary: the answers found by the search,
// then what a saved game holds put back.
#pragma once

#include <optional>
#include <string_view>

#include "search/dictionary_scan.h"
#include "slova/game.h"
#include "slova/saved_game.h"

namespace slova {

struct StartedGame {
  /// Nothing when the dictionary could not be read to its end: a game of
  /// part of its answers would pass for the whole.
  std::optional<Game> game;
  ScanResult scan;
};

/// A new game of `word` (Russian capitals, GameWord) under `rules`.
StartedGame NewGame(DictionaryScan& dictionary, std::string_view word, const Rules& rules);

/// `saved` resumed: its word under its own rules, its found words, hints
/// and giving up put back.
StartedGame ResumedGame(DictionaryScan& dictionary, const SavedGame& saved);

}  // namespace slova
