#include "search/word_matcher.h"

#include <algorithm>
#include <cstring>

#include "search/letter_matching.h"

namespace {

constexpr std::uint64_t kFieldTops = 0x8080808080808080;
constexpr std::size_t kPackedFields = 16;
constexpr std::size_t kOtherField = kPackedFields - 1;
constexpr std::size_t kBlankOnlyField = kPackedFields - 2;
constexpr std::size_t kMaxPackedCount = 127;
constexpr unsigned kMaxBlanks = kMaxWordLength;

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
  strictFields_ = {0, std::uint64_t{0xFF} << 56};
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
    sourceFields_[f / 8] |= counts_[letter] * (std::uint64_t{1} << (8 * (f % 8)));
    if (!blankLetters_[letter]) strictFields_[f / 8] |= std::uint64_t{0xFF} << (8 * (f % 8));
  }
}

std::size_t WordMatcher::MaxWordBytes() const {
  // No word longer than the source word and its blanks can be composed from it.
  return std::min<std::size_t>(kMaxWordLength, sourceLength_ + blanks_);
}

bool WordMatcher::Matches(std::string_view word) const {
  if (word.size() > MaxWordBytes()) return false;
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

// As above, with the fields as the 16 bytes of one vector (a field never
// reaches 128, so bytewise adds carry into nothing). A field may now hold
// more than the source has, by letters that blanks stand for, except the
// fields of the bytes no blank stands for. Two sums halve the chain of adds.
bool WordMatcher::MatchesByPackedCountsWithBlanks(std::string_view word) const {
  using Fields = std::uint8_t __attribute__((vector_size(16)));
  auto load = [&](unsigned char byte) {
    Fields fields;
    std::memcpy(&fields, increments_[byte].data(), sizeof fields);
    return fields;
  };
  Fields even{};
  Fields odd{};
  const auto* bytes = reinterpret_cast<const unsigned char*>(word.data());
  std::size_t i = 0;
  for (; i + 1 < word.size(); i += 2) {
    even += load(bytes[i]);
    odd += load(bytes[i + 1]);
  }
  if (i < word.size()) even += load(bytes[i]);
  const Fields counts = even + odd;
  Fields source;
  std::memcpy(&source, sourceFields_.data(), sizeof source);
  const Fields missing = (counts - source) & reinterpret_cast<Fields>(counts > source);
  std::uint64_t halves[2];
  std::memcpy(halves, &missing, sizeof halves);
  if (((halves[0] & strictFields_[0]) | (halves[1] & strictFields_[1])) != 0) return false;
  // At most 127 letters in all: one multiplication adds up the bytes of a half.
  const auto sum = [](std::uint64_t half) {
    return static_cast<unsigned>((half * 0x0101010101010101) >> 56);
  };
  return sum(halves[0]) + sum(halves[1]) <= blanks_;
}
