// The tests a found word must pass besides being composable: its length,
// letters it must or must not hold, a crossword pattern.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/crossword_pattern.h"
#include "search/match_rules.h"

class WordFilter {
 public:
  /// Letters are compared as the search compares them (`rules`: case, Ё).
  explicit WordFilter(const MatchRules& rules = {});

  /// Lengths in letters, both ends included.
  void SetLengths(std::size_t minLength, std::size_t maxLength);
  /// Every one of `letters` must be in the word, as often as given.
  void SetIncluded(std::string_view letters);
  /// None of `letters` may be in the word.
  void SetExcluded(std::string_view letters);
  void SetPattern(std::string_view pattern);

  bool Accepts(std::string_view word) const;

 private:
  /// The tests of --include and --exclude.
  bool HasLetters(std::string_view word) const;

  std::array<unsigned char, 256> folding_;
  std::size_t minLength_ = 0;
  std::size_t maxLength_ = static_cast<std::size_t>(-1);
  std::array<std::uint8_t, 256> included_{};  // by folded letter: how often
  bool anyIncluded_ = false;
  std::array<bool, 256> excluded_{};  // by folded letter
  bool anyExcluded_ = false;
  std::optional<CrosswordPattern> pattern_;
};
