// What the clues so far say of the hidden word, as a player reads them:
// which letters each place may hold, and how often each letter is in the
// word (at least, and exactly where a copy was marked absent). A word agrees
// with every clue exactly when it passes these tests, so the words still
// possible are found without marking each word against each guess.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string_view>

#include "guess/clue.h"

namespace guess {

class Knowledge {
 public:
  /// Adds what `clue` says (a clue that some word gives: see ParseClue).
  void Add(const Clue& clue);

  /// Whether `word` (kLength capitals) gives every clue added its marks.
  bool Allows(std::string_view word) const;

 private:
  std::array<std::bitset<256>, kLength> barred_{};  // by place: letters it cannot hold
  std::array<std::uint8_t, 256> atLeast_{};
  std::array<std::uint8_t, 256> atMost_ = Unlimited();

  static std::array<std::uint8_t, 256> Unlimited() {
    std::array<std::uint8_t, 256> counts;
    counts.fill(static_cast<std::uint8_t>(kLength));
    return counts;
  }
};

}  // namespace guess
