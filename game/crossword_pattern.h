// A crossword pattern: letters, `?` for any one letter, `*` for any run.
#pragma once

#include <array>
#include <string>
#include <string_view>

class CrosswordPattern {
 public:
  /// `pattern` and the words are compared byte by byte after `folding`.
  CrosswordPattern(std::string_view pattern, const std::array<unsigned char, 256>& folding);

  bool Matches(std::string_view word) const;

 private:
  std::string pattern_;  // folded
  std::array<unsigned char, 256> folding_;
};
