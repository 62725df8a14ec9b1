// The source word's letters, counted once for every found word: which
// letters of a found word its blanks give, and which tiles score it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/tile_values.h"
#include "search/match_rules.h"

class SourceLetters {
 public:
  /// `source`: the source word's letters (upper-cased), without its blanks.
  SourceLetters(std::string_view source, const MatchRules& rules);

  /// Per letter of `word`, whether it is taken from a blank: letters are
  /// taken from the source's first, in the order of the word, as long as the
  /// source has them; compared as the rules say.
  std::vector<bool> FromBlanks(std::string_view word) const;

  /// What `word` scores: each letter not from a blank scores as the source's
  /// tile that forms it, which under --yo may be Е for a Ё or Ё for an Е. A
  /// letter takes a tile of its own spelling while there is one.
  int Score(std::string_view word, const std::vector<bool>& fromBlanks, const TileValues& values) const;

 private:
  std::array<unsigned char, 256> folding_;
  std::array<std::uint32_t, 256> byFolded_{};              // how many the source has, by folded letter
  std::array<std::uint32_t, 256> byCapital_{};             // ... by capital as written
  std::array<std::vector<unsigned char>, 256> spellings_;  // by folded letter: the source's capitals
};
