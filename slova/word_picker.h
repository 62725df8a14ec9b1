// "Новое слово": a long word of the dictionary picked at random, one with
// enough answers to make a game.
#pragma once

#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "search/dictionary_scan.h"
#include "slova/answers.h"
#include "slova/rules.h"

namespace slova {

/// A game word has this many letters at least and at most...
inline constexpr std::size_t kShortestGameWord = 9;
inline constexpr std::size_t kLongestGameWord = 15;
/// ...and at least this many answers.
inline constexpr std::size_t kFewestAnswers = 40;

struct PickedWord {
  std::string word;
  Answers answers;
};

class WordPicker {
 public:
  /// Reads the open `dictionary` for its words of kShortestGameWord to
  /// kLongestGameWord Russian capitals; scan() tells whether it was read whole.
  explicit WordPicker(DictionaryScan& dictionary);

  const ScanResult& scan() const { return scan_; }
  /// The words that may be picked, in dictionary order, each once.
  const std::vector<std::string>& candidates() const { return candidates_; }

  /// A candidate with at least kFewestAnswers answers under `rules`, chosen
  /// by `random`, other than `previous` (the last game's word); with its
  /// answers. Nothing when no candidate has enough, or the dictionary could
  /// not be read.
  std::optional<PickedWord> Pick(const Rules& rules, std::string_view previous, std::mt19937& random);

 private:
  DictionaryScan& dictionary_;
  std::vector<std::string> candidates_;
  ScanResult scan_;
};

}  // namespace slova
