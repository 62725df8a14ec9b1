// «5 букв» the plain way, which the engine is checked against: marks found
// by matching each letter with a copy in the hidden word, the words still
// possible by marking every word against every guess, and the least number
// of guesses a list can be played in, by trying every guess everywhere.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "guess/clue.h"
#include "guess/marks.h"

namespace guess_reference {

/// The places first; then, from the left, each other letter of the guess
/// takes the first copy in the hidden word that nothing has taken yet.
guess::Marks MarksOf(std::string_view guess, std::string_view hidden);

/// The words of `words` that give every clue its marks, in list order.
std::vector<std::string> Possible(const std::vector<std::string>& words,
                                  const std::vector<guess::Clue>& clues);

/// The fewest guesses, all games together, that play every word of
/// `answers` (each may be hidden) with guesses from `guesses`, every game
/// within `limit` guesses: every guess tried in every set. For lists of a
/// few words only. -1 when no way keeps every game within the limit.
std::int64_t LeastGuesses(const std::vector<std::string>& answers, const std::vector<std::string>& guesses,
                          int limit = 1000);

}  // namespace guess_reference
