#include "search/word_matcher.h"

#include <algorithm>

#include "search/letter_matching.h"

namespace {

constexpr std::uint64_t kFieldTops = 0x8080808080808080;
constexpr std::size_t kPackedFields = 16;
constexpr std::size_t kMaxPackedCount = 127;

}  // namespace

WordMatcher::WordMatcher(std::string_view sourceWord) {
  sourceWord = sourceWord.substr(0, sourceWord.find('\0'));
  sourceLength_ = sourceWord.size();
  for (unsigned char byte : sourceWord) {
    if (counts_[byte] < 255) ++counts_[byte];
  }

  // Field 15 counts the bytes that are not in the source: its limit is 0.
  const std::size_t distinct =
      static_cast<std::size_t>(std::count_if(counts_.begin(), counts_.end(), [](auto c) { return c != 0; }));
  const bool fits = std::all_of(counts_.begin(), counts_.end(), [](auto c) { return c <= kMaxPackedCount; });
  if (distinct >= kPackedFields || !fits) return;
  packed_ = true;
  limits_ = {kFieldTops, kFieldTops};
  std::size_t field = 0;
  for (int byte = 0; byte < 256; ++byte) {
    const std::size_t f = counts_[byte] != 0 ? field++ : kPackedFields - 1;
    const std::uint64_t one = std::uint64_t{1} << (8 * (f % 8));
    increments_[byte][f / 8] = one;
    if (counts_[byte] != 0) limits_[f / 8] |= counts_[byte] * one;
  }
}

std::size_t WordMatcher::MaxWordBytes() const {
  return std::min<std::size_t>(sourceLength_, MAX_WORD_LENGTH);
}

bool WordMatcher::Matches(std::string_view word) const {
  if (word.size() > sourceLength_ || word.size() > static_cast<std::size_t>(MAX_WORD_LENGTH)) return false;
  if (packed_ && word.size() <= kMaxPackedCount) return MatchesByPackedCounts(word);
  return MatchesByCounts(word);
}

bool WordMatcher::MatchesByCounts(std::string_view word) const {
  // Counts only the bytes of the word: clearing them first is cheaper than
  // clearing all 256 counters for a word of a few letters.
  std::array<std::uint8_t, 256> used;
  for (unsigned char byte : word) used[byte] = 0;
  for (unsigned char byte : word) {
    if (++used[byte] > counts_[byte]) return false;
  }
  return true;
}

// Every field of a limit is at least 0x80 and a word of at most 127 bytes
// counts at most 127 in a field, so subtracting the packed counts borrows
// from no neighbouring field; a field keeps its top bit exactly when the
// word has that letter no more often than the source.
bool WordMatcher::MatchesByPackedCounts(std::string_view word) const {
  std::uint64_t low = 0;
  std::uint64_t high = 0;
  for (unsigned char byte : word) {
    low += increments_[byte][0];
    high += increments_[byte][1];
  }
  return ((limits_[0] - low) & (limits_[1] - high) & kFieldTops) == kFieldTops;
}
