// The letter test of the scan, by counts instead of sorted keys.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "search/match_rules.h"

/// Tests dictionary words against one source word. With the default rules a
/// word matches exactly when CanCompose(key of source, key of word) holds:
/// every byte of it occurs in the source at least as often as in the word.
/// Other rules fold the bytes of both first and let up to `blanks` letters of
/// the word be missing from the source.
class WordMatcher {
 public:
  explicit WordMatcher(std::string_view sourceWord, const MatchRules& rules = {});

  bool Matches(std::string_view word) const;

  /// Whether a matching word may hold `byte`: it counts as a letter of the
  /// source, or a blank may stand for it.
  bool InSource(unsigned char byte) const {
    const unsigned char letter = folding_[byte];
    return counts_[letter] != 0 || (blanks_ != 0 && blankLetters_[letter]);
  }

  /// Whether `byte` counts as a letter of the source itself. Every other
  /// byte of a matching word needs a blank of its own, so a matching word
  /// has at most MaxExtraBytes() of them.
  bool InSourceLetter(unsigned char byte) const { return counts_[folding_[byte]] != 0; }

  /// The blanks: the most bytes a matching word may hold that are not
  /// InSourceLetter.
  std::size_t MaxExtraBytes() const { return blanks_; }

  /// The longest word that can match: the source's letters and the blanks.
  std::size_t MaxWordBytes() const;

  std::size_t sourceLength() const { return sourceLength_; }

 private:
  bool MatchesByCounts(std::string_view word) const;
  bool MatchesByPackedCounts(std::string_view word) const;
  bool MatchesByPackedCountsWithBlanks(std::string_view word) const;

  std::array<unsigned char, 256> folding_{};
  std::array<bool, 256> blankLetters_{};    // by folded byte: a blank may stand for it
  std::array<std::uint8_t, 256> counts_{};  // by folded byte; saturates at 255: no word is longer
  std::size_t sourceLength_ = 0;
  unsigned blanks_ = 0;

  // Counts packed in 8-bit fields of two 64-bit words, one field per distinct
  // letter of the source, then (with blanks) one for the letters only a blank
  // may stand for, and one (field 15) for every other byte, when these fit in
  // 16 fields and no letter is in the source more than 127 times (usual
  // words). Adding a byte's increments counts it in its field; see
  // MatchesByPackedCounts.
  bool packed_ = false;
  std::array<std::array<std::uint64_t, 2>, 256> increments_{};
  std::array<std::uint64_t, 2> limits_{};        // each field: the source's count with its top bit set
  std::array<std::uint64_t, 2> sourceFields_{};  // each field: the source's count
  std::array<std::uint64_t, 2> strictFields_{};  // 0xFF in the fields no blank may make up for
};
