#include "guess/marks.h"

namespace guess {

MarksCode Encode(const Marks& marks) {
  int code = 0;
  for (std::size_t i = kLength; i-- > 0;) code = code * 3 + static_cast<int>(marks[i]);
  return static_cast<MarksCode>(code);
}

Marks Decode(MarksCode code) {
  Marks marks{};
  int rest = code;
  for (std::size_t i = 0; i < kLength; ++i, rest /= 3) marks[i] = static_cast<Mark>(rest % 3);
  return marks;
}

MarksCode MarksOf(std::string_view guess, std::string_view hidden) {
  // Counted rather than matched: a letter not in its place is "elsewhere"
  // while the hidden word's copies outside their places outnumber the
  // guess's earlier copies marked so. No table to clear: this runs for
  // every pair of words when the search starts.
  bool placed[kLength];
  for (std::size_t i = 0; i < kLength; ++i) placed[i] = guess[i] == hidden[i];
  int code = 0, weight = 1;
  for (std::size_t i = 0; i < kLength; ++i, weight *= 3) {
    if (placed[i]) {
      code += 2 * weight;
      continue;
    }
    const char letter = guess[i];
    int left = 0;  // copies of `letter` in the hidden word outside its places
    for (std::size_t j = 0; j < kLength; ++j) left += !placed[j] && hidden[j] == letter;
    for (std::size_t j = 0; j < i; ++j) left -= !placed[j] && guess[j] == letter;
    if (left > 0) code += weight;
  }
  return static_cast<MarksCode>(code);
}

std::string MarksText(const Marks& marks) {
  std::string text;
  for (const Mark mark : marks) text += mark == Mark::kPlace ? '+' : mark == Mark::kElsewhere ? '*' : '-';
  return text;
}

std::optional<Mark> MarkOfSign(char sign) {
  switch (sign) {
    case '+':
    case '2':
      return Mark::kPlace;
    case '*':
    case '1':
      return Mark::kElsewhere;
    case '-':
    case '0':
      return Mark::kAbsent;
    default:
      return std::nullopt;
  }
}

}  // namespace guess
