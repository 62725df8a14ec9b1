// The letter test for dictionaries written in UTF-8.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "search/letter_matching.h"
#include "search/match_rules.h"
#include "search/word_matcher.h"

/// Tests UTF-8 dictionary words against a Windows-1251 source word by the
/// letters Windows-1251 would hold: a word matches exactly when its
/// Windows-1251 form would match. A word holding invalid UTF-8 or a
/// character that Windows-1251 lacks never matches.
class Utf8WordMatcher {
 public:
  /// The longest composable word in bytes: kMaxWordLength characters of at
  /// most three UTF-8 bytes each (every character of Windows-1251 fits in three).
  static constexpr std::size_t kMaxWordBytes = 3 * kMaxWordLength;

  explicit Utf8WordMatcher(std::string_view sourceWord, const MatchRules& rules = {});

  bool Matches(std::string_view word) const;

  /// Whether `byte` occurs in the UTF-8 form of a letter a matching word may
  /// hold: a word with any other byte cannot match.
  bool InSource(unsigned char byte) const { return sourceBytes_[byte]; }

  /// Whether `byte` occurs in the UTF-8 form of a letter of the source
  /// itself. The other bytes of a matching word belong to letters that
  /// blanks stand for: MaxExtraBytes() of them at most.
  bool InSourceLetter(unsigned char byte) const { return sourceLetterBytes_[byte]; }

  /// The most bytes a matching word may hold that are not InSourceLetter:
  /// per blank, the most such bytes in the UTF-8 form of one letter.
  std::size_t MaxExtraBytes() const { return maxExtraBytes_; }

  /// The longest word in bytes that can match: at most kMaxWordBytes.
  std::size_t MaxWordBytes() const { return maxWordBytes_; }

 private:
  WordMatcher letters_;
  std::array<bool, 256> sourceBytes_{};
  std::array<bool, 256> sourceLetterBytes_{};
  std::size_t maxWordBytes_ = 0;
  std::size_t maxExtraBytes_ = 0;
};
