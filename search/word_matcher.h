// The letter test of the scan, by counts instead of sorted keys.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// Tests dictionary words against one source word. A word matches exactly
/// when CanCompose(key of source, key of word) holds: every byte of it occurs
/// in the source at least as often as in the word.
class WordMatcher {
 public:
  explicit WordMatcher(std::string_view sourceWord);

  bool Matches(std::string_view word) const;

  /// Whether `byte` occurs in the source at all.
  bool InSource(unsigned char byte) const { return counts_[byte] != 0; }

  /// The longest word that can match: no longer than the source word.
  std::size_t MaxWordBytes() const;

  std::size_t sourceLength() const { return sourceLength_; }

 private:
  bool MatchesByCounts(std::string_view word) const;
  bool MatchesByPackedCounts(std::string_view word) const;

  std::array<std::uint8_t, 256> counts_{};  // saturates at 255: no word is longer
  std::size_t sourceLength_ = 0;

  // Counts packed in 8-bit fields of two 64-bit words, one field per distinct
  // letter of the source and one for every other byte, when the source has at
  // most 15 distinct letters, none more than 127 times (usual words). Adding
  // a byte's increments counts it in its field; see MatchesByPackedCounts.
  bool packed_ = false;
  std::array<std::array<std::uint64_t, 2>, 256> increments_{};
  std::array<std::uint64_t, 2> limits_{};  // each field: the source's count with its top bit set
};
