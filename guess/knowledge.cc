#include "guess/knowledge.h"

#include <algorithm>

namespace guess {

void Knowledge::Add(const Clue& clue) {
  std::array<std::uint8_t, 256> inWord{};  // copies marked in place or elsewhere
  std::array<bool, 256> absent{};          // a copy was marked absent
  for (std::size_t i = 0; i < kLength; ++i) {
    const auto letter = static_cast<unsigned char>(clue.guess[i]);
    if (clue.marks[i] == Mark::kPlace) {
      // Every other letter barred: two clues that place different letters
      // here leave no word.
      std::bitset<256> only;
      only.set(letter);
      barred_[i] |= ~only;
    } else {
      barred_[i].set(letter);
    }
    if (clue.marks[i] == Mark::kAbsent) {
      absent[letter] = true;
    } else {
      ++inWord[letter];
    }
  }
  for (int letter = 0; letter < 256; ++letter) {
    atLeast_[letter] = std::max(atLeast_[letter], inWord[letter]);
    if (absent[letter]) atMost_[letter] = std::min(atMost_[letter], inWord[letter]);
  }
}

bool Knowledge::Allows(std::string_view word) const {
  std::array<std::uint8_t, 256> counts{};
  for (std::size_t i = 0; i < kLength; ++i) {
    const auto letter = static_cast<unsigned char>(word[i]);
    if (barred_[i].test(letter)) return false;
    ++counts[letter];
  }
  for (std::size_t i = 0; i < kLength; ++i) {
    const auto letter = static_cast<unsigned char>(word[i]);
    if (counts[letter] > atMost_[letter]) return false;
  }
  // The letters it must hold, as often as the clues showed them.
  for (int letter = 0; letter < 256; ++letter) {
    if (counts[letter] < atLeast_[letter]) return false;
  }
  return true;
}

}  // namespace guess
