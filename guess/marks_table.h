// The marks of every guess against every answer, worked out once: the
// search looks them up millions of times.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "guess/marks.h"

namespace guess {

class MarksTable {
 public:
  /// `answers`: the words that may be hidden, each once; every one may be
  /// guessed, and so may those of `moreGuesses` (after them, in the guesses'
  /// order, those the answers lack). Words of kLength capitals. Built on
  /// `threads` threads (at least one).
  MarksTable(std::vector<std::string> answers, const std::vector<std::string>& moreGuesses,
             unsigned threads = 1);

  /// The answers first, each at its answer's index, then the other guesses.
  const std::vector<std::string>& guesses() const { return guesses_; }
  const std::vector<std::string>& answers() const { return answers_; }

  /// The marks of guess `guess` against every answer, by answer.
  const MarksCode* Row(std::size_t guess) const { return &codes_[guess * answers_.size()]; }

 private:
  std::vector<std::string> guesses_;
  std::vector<std::string> answers_;
  std::vector<MarksCode> codes_;  // guess by guess, each row every answer
};

}  // namespace guess
