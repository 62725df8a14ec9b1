#include "game/crossword_pattern.h"

CrosswordPattern::CrosswordPattern(std::string_view pattern, const std::array<unsigned char, 256>& folding)
    : folding_(folding) {
  for (unsigned char byte : pattern) {
    // Runs of stars are one star: the matching below stays linear.
    if (byte == '*' && !pattern_.empty() && pattern_.back() == '*') continue;
    pattern_.push_back(byte == '?' || byte == '*' ? static_cast<char>(byte)
                                                  : static_cast<char>(folding_[byte]));
  }
}

// The usual wildcard walk: on a mismatch, go back to the last star and let it
// take one more letter.
bool CrosswordPattern::Matches(std::string_view word) const {
  std::size_t p = 0;
  std::size_t w = 0;
  std::size_t star = std::string::npos;
  std::size_t starWord = 0;
  while (w < word.size()) {
    const char letter = static_cast<char>(folding_[static_cast<unsigned char>(word[w])]);
    if (p < pattern_.size() && (pattern_[p] == '?' || (pattern_[p] != '*' && pattern_[p] == letter))) {
      ++p;
      ++w;
    } else if (p < pattern_.size() && pattern_[p] == '*') {
      star = p++;
      starWord = w;
    } else if (star != std::string::npos) {
      p = star + 1;
      w = ++starWord;
    } else {
      return false;
    }
  }
  while (p < pattern_.size() && pattern_[p] == '*') ++p;
  return p == pattern_.size();
}
