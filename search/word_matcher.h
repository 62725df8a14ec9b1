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

  std::size_t sourceLength() const { return sourceLength_; }

 private:
  std::array<std::uint8_t, 256> counts_{};  // saturates at 255: no word is longer
  std::size_t sourceLength_ = 0;
};
