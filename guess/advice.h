// What the player is told after the clues so far: the words still possible
// and the best next guess, with the words it leaves on average.
#pragma once

#include <string>
#include <vector>

#include "guess/clue.h"
#include "guess/strategy.h"

namespace guess {

struct Advice {
  std::vector<std::string> candidates;  ///< in list order; none when the clues contradict the list
  std::string guess;                    ///< empty when no word is possible
  double expectedLeft = 0;
};

/// The advice after `clues` for a game of `words` (answers and guesses)
/// with `moreGuesses` allowed as guesses too. The first guess is the one
/// kept for the list where there is one. Only the candidates are marked
/// against the guesses, so a guess after a clue takes a few milliseconds.
Advice Advise(const std::vector<std::string>& words, const std::vector<std::string>& moreGuesses,
              const std::vector<Clue>& clues, bool hard, const Tuning& tuning = {});

}  // namespace guess
