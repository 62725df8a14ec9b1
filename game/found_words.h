// The found words on their way out: filtered, each once if asked, ordered,
// grouped by length, limited, counted, and formatted. Keeps only the found
// words that pass, and only when their order needs them; with a limit,
// only as many more than the best as keep the cost of dropping the rest low.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "game/source_letters.h"
#include "game/tile_values.h"
#include "game/word_filter.h"
#include "game/word_format.h"
#include "game/word_order.h"
#include "search/match_rules.h"

struct GameOptions {
  std::string source;  ///< the source word's letters, without its blanks
  MatchRules rules;    ///< as the search was run
  WordFilter filter;
  bool unique = false;  ///< each word once, where it is first found
  SortKey sort = SortKey::kDictionary;
  bool group = false;  ///< longest first, a heading per length
  bool count = false;  ///< only the number of words
  std::optional<std::size_t> limit;
  WordFormat format;
  TileValues values = TileValues::Default();
};

class FoundWords {
 public:
  /// `emit` receives each line of output (Windows-1251, without its line end).
  using LineSink = std::function<void(std::string_view line)>;

  FoundWords(GameOptions options, LineSink emit);

  /// A found word, Windows-1251, in dictionary order.
  void Add(std::string_view word);

  /// Prints what was kept back for ordering or counting.
  void Finish();

  /// The words listed (or counted) so far.
  std::size_t listed() const { return listed_; }

  /// Whether no word added from now on can change the output: words listed
  /// as found have reached the limit.
  bool Done() const { return !KeepsWords() && LimitReached(); }

 private:
  struct Kept {
    std::string word;
    int score;
    std::size_t order;  // as found: ties keep the dictionary's order
  };

  /// Ordered words are kept until the end; a count needs no order.
  bool KeepsWords() const {
    return (options_.sort != SortKey::kDictionary || options_.group) && !options_.count;
  }
  bool LimitReached() const { return options_.limit && listed_ >= *options_.limit; }
  /// Whether `a` is listed before `b`.
  bool Before(const Kept& a, const Kept& b) const;
  /// With a limit, only the best words are kept: the rest could never be listed.
  void DropBeyondTheLimit();
  void Print(std::string_view word, int score);
  int Score(std::string_view word, const std::vector<bool>& fromBlanks) const;

  GameOptions options_;
  SourceLetters letters_;
  LineSink emit_;
  std::unordered_set<std::string> seen_;  // with `unique`
  std::vector<Kept> kept_;
  std::size_t keptSoFar_ = 0;  // the order of the next word kept
  std::size_t listed_ = 0;
};
