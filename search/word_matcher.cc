#include "search/word_matcher.h"

#include <algorithm>

#include "search/letter_matching.h"

WordMatcher::WordMatcher(std::string_view sourceWord) {
  sourceWord = sourceWord.substr(0, sourceWord.find('\0'));
  sourceLength_ = sourceWord.size();
  for (unsigned char byte : sourceWord) {
    if (counts_[byte] < 255) ++counts_[byte];
  }
}

bool WordMatcher::Matches(std::string_view word) const {
  if (word.size() > sourceLength_ || word.size() > static_cast<std::size_t>(MAX_WORD_LENGTH)) return false;
  std::array<std::uint8_t, 256> used{};
  for (unsigned char byte : word) {
    if (++used[byte] > counts_[byte]) return false;
  }
  return true;
}
