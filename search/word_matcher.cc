#include "search/word_matcher.h"

#include <algorithm>

#include "search/letter_matching.h"

namespace {

constexpr std::uint64_t kFieldTops = 0x8080808080808080;
constexpr std::size_t kPackedFields = 16;
constexpr std::size_t kOtherField = kPackedFields - 1;
constexpr std::size_t kBlankOnlyField = kPackedFields - 2;
constexpr std::size_t kMaxPackedCount = 127;
constexpr unsigned kMaxBlanks = MAX_WORD_LENGTH;

/// The sum of the letters missing from the source, given the limits less the
/// counts of the fields of one 64-bit word: a field whose top bit is clear
/// holds 0x80 less the letters it lacks. The sum of all fields stays below
/// 256 (no word is longer than 127 bytes here), so one multiplication adds
/// them up.
unsigned MissingLetters(std::uint64_t left) {
  const std::uint64_t lacking = ~left & kFieldTops;
  const std::uint64_t missing = lacking - (left & ((lacking >> 7) * 0xFF));
  return static_cast<unsigned>((missing * 0x0101010101010101) >> 56);
}

}  // namespace

WordMatcher::WordMatcher(std::string_view sourceWord, const MatchRules& rules)
    : folding_(LetterFolding(rules)),
      blanks_(static_cast<unsigned>(std::clamp<int>(rules.blanks, 0, kMaxBlanks))) {
  sourceWord = sourceWord.substr(0, sourceWord.find('\0'));
  sourceLength_ = sourceWord.size();
  for (unsigned char byte : sourceWord) {
    if (counts_[folding_[byte]] < 255) ++counts_[folding_[byte]];
  }
  for (int byte = 0; byte < 256; ++byte)
    blankLetters_[byte] = IsBlankLetter(static_cast<unsigned char>(byte));

  const std::size_t distinct =
      static_cast<std::size_t>(std::count_if(counts_.begin(), counts_.end(), [](auto c) { return c != 0; }));
  const std::size_t letterFields = blanks_ != 0 ? kBlankOnlyField : kOtherField;
  const bool fits = std::all_of(counts_.begin(), counts_.end(), [](auto c) { return c <= kMaxPackedCount; });
  if (distinct > letterFields || !fits) return;
  packed_ = true;
  limits_ = {kFieldTops, kFieldTops};
  strictTops_ = {0, std::uint64_t{0x80} << 56};
  std::array<std::size_t, 256> fieldOf{};
  std::size_t field = 0;
  for (int letter = 0; letter < 256; ++letter) {
    if (counts_[letter] != 0) {
      fieldOf[letter] = field++;
    } else {
      fieldOf[letter] = blanks_ != 0 && blankLetters_[letter] ? kBlankOnlyField : kOtherField;
    }
  }
  for (int byte = 0; byte < 256; ++byte) {
    const unsigned char letter = folding_[byte];
    const std::size_t f = fieldOf[letter];
    const std::uint64_t one = std::uint64_t{1} << (8 * (f % 8));
    increments_[byte][f / 8] = one;
  }
  for (int letter = 0; letter < 256; ++letter) {
    if (counts_[letter] == 0) continue;
    const std::size_t f = fieldOf[letter];
    limits_[f / 8] |= counts_[letter] * (std::uint64_t{1} << (8 * (f % 8)));
    if (!blankLetters_[letter]) strictTops_[f / 8] |= std::uint64_t{0x80} << (8 * (f % 8));
  }
}

std::size_t WordMatcher::maxWordLength() const {
  return std::min<std::size_t>(MAX_WORD_LENGTH, sourceLength_ + blanks_);
}

bool WordMatcher::Matches(std::string_view word) const {
  if (word.size() > maxWordLength()) return false;
  if (packed_ && word.size() <= kMaxPackedCount) {
    return blanks_ == 0 ? MatchesByPackedCounts(word) : MatchesByPackedCountsWithBlanks(word);
  }
  return MatchesByCounts(word);
}

bool WordMatcher::MatchesByCounts(std::string_view word) const {
  // Counts only the letters of the word: clearing them first is cheaper than
  // clearing all 256 counters for a word of a few letters.
  std::array<std::uint8_t, 256> used;
  for (unsigned char byte : word) used[folding_[byte]] = 0;
  unsigned missing = 0;
  for (unsigned char byte : word) {
    const unsigned char letter = folding_[byte];
    if (++used[letter] > counts_[letter] && (!blankLetters_[letter] || ++missing > blanks_)) return false;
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

// As above; a field may now fall short by letters that blanks stand for, all
// but the fields of the bytes no blank stands for.
bool WordMatcher::MatchesByPackedCountsWithBlanks(std::string_view word) const {
  std::uint64_t low = 0;
  std::uint64_t high = 0;
  for (unsigned char byte : word) {
    low += increments_[byte][0];
    high += increments_[byte][1];
  }
  const std::uint64_t leftLow = limits_[0] - low;
  const std::uint64_t leftHigh = limits_[1] - high;
  if ((leftLow & strictTops_[0]) != strictTops_[0] || (leftHigh & strictTops_[1]) != strictTops_[1])
    return false;
  return MissingLetters(leftLow) + MissingLetters(leftHigh) <= blanks_;
}
