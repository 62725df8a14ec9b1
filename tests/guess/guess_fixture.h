// Word lists for the guessing game's tests: random words of few letters, so
// that repeated letters are common, and a list read through the scan.
#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "guess/marks.h"

namespace guess_test {

/// Few letters, so that words share and repeat them.
inline const std::string& FewLetters() {
  static const std::string letters = cp1251::FromUtf8("АКОРТН");
  return letters;
}

/// A word of `letters` (Windows-1251), each drawn at random.
inline std::string RandomWord(std::mt19937& random, const std::string& letters = FewLetters()) {
  std::string word;
  for (std::size_t i = 0; i < guess::kLength; ++i) word += letters[random() % letters.size()];
  return word;
}

/// `count` different random words, in the order first drawn.
inline std::vector<std::string> RandomList(std::mt19937& random, std::size_t count,
                                           const std::string& letters = FewLetters()) {
  std::vector<std::string> words;
  while (words.size() < count) {
    std::string word = RandomWord(random, letters);
    if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
  }
  return words;
}

}  // namespace guess_test
