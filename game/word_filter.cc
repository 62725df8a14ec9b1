/*
 * Tests a word's length first, then its letter counts under the search's folding (only when
 * include or exclude letters were set), then the crossword pattern. The setters may be called more
 * than once: included counts add up, exclusions accumulate, and the pattern is replaced.
 */
#include "game/word_filter.h"

#include <algorithm>

WordFilter::WordFilter(const MatchRules& rules) : folding_(LetterFolding(rules)) {}

void WordFilter::SetLengths(std::size_t minLength, std::size_t maxLength) {
  minLength_ = minLength;
  maxLength_ = maxLength;
}

void WordFilter::SetIncluded(std::string_view letters) {
  for (unsigned char byte : letters) {
    std::uint8_t& count = included_[folding_[byte]];
    // Counts saturate at 255, as HasLetters's counts do. SetIncluded("ОО") demands two О.
    if (count < 255) ++count;
    anyIncluded_ = true;
  }
}

void WordFilter::SetExcluded(std::string_view letters) {
  for (unsigned char byte : letters) excluded_[folding_[byte]] = true;
  // An empty string does not switch exclusion on.
  anyExcluded_ = anyExcluded_ || !letters.empty();
}

void WordFilter::SetPattern(std::string_view pattern) { pattern_.emplace(pattern, folding_); }

bool WordFilter::Accepts(std::string_view word) const {
  if (word.size() < minLength_ || word.size() > maxLength_) return false;
  // The counting test runs before the pattern walk.
  if (anyIncluded_ || anyExcluded_) return HasLetters(word) && (!pattern_ || pattern_->Matches(word));
  return !pattern_ || pattern_->Matches(word);
}

bool WordFilter::HasLetters(std::string_view word) const {
  std::array<std::uint8_t, 256> counts{};
  for (unsigned char byte : word) {
    const unsigned char letter = folding_[byte];
    // The word is rejected at its first excluded letter.
    if (excluded_[letter]) return false;
    if (counts[letter] < 255) ++counts[letter];
  }
  if (anyIncluded_) {
    // A letter not included has a demand of 0 and never fails.
    for (int letter = 0; letter < 256; ++letter) {
      if (counts[letter] < included_[letter]) return false;
    }
  }
  return true;
}
