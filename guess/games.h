// Whole games played by the strategy: one against a given hidden word, or
// one against every answer, for the figures of a way of playing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "guess/marks.h"
#include "guess/strategy.h"

namespace guess {

struct Turn {
  int guess;  ///< index into the table's guesses
  MarksCode marks;
};

/// The game against answer `hidden`, from the first guess `opening`, to the
/// guess that finds it.
std::vector<Turn> PlayGame(Strategy& strategy, int opening, int hidden);

struct GameStats {
  int games = 0;
  std::int64_t guesses = 0;  ///< of all games together
  int worst = 0;
  /// Games won with 1, 2, ... 5 guesses; the last, with 6 and more.
  std::array<int, 6> distribution{};

  double Average() const { return games == 0 ? 0 : static_cast<double>(guesses) / games; }
  void Add(int gameGuesses, int count = 1);
  void Add(const GameStats& other);
};

/// Plays every answer of `table` as the hidden word from `opening`, on
/// `threads` threads (each with a strategy of its own, as `hard` and
/// `tuning` say).
GameStats PlayAll(const MarksTable& table, bool hard, const Tuning& tuning, int opening, unsigned threads);

}  // namespace guess
