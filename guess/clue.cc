#include "guess/clue.h"

#include <vector>

#include "base/character_names.h"
#include "base/cp1251.h"
#include "base/translation.h"
#include "guess/letters.h"

namespace guess {

namespace {

// The messages are translated from UTF-8 into the guess's Windows-1251.
std::string Place(std::size_t index) { return cp1251::FromUtf8(_("letter ")) + std::to_string(index + 1); }

/// A copy of a letter marked absent left of one marked elsewhere: the game
/// marks copies elsewhere from the left, so no word gives that.
std::optional<std::string> AbsentBeforeElsewhere(const Clue& clue) {
  for (std::size_t i = 0; i < kLength; ++i) {
    if (clue.marks[i] != Mark::kAbsent) continue;
    for (std::size_t j = i + 1; j < kLength; ++j) {
      if (clue.guess[j] == clue.guess[i] && clue.marks[j] == Mark::kElsewhere) {
        return std::string(1, clue.guess[i]) + cp1251::FromUtf8(_(" is marked absent as ")) + Place(i) +
               cp1251::FromUtf8(_(" but elsewhere as ")) + Place(j) +
               cp1251::FromUtf8(_(": copies of a letter are marked elsewhere from the left"));
      }
    }
  }
  return std::nullopt;
}

}  // namespace

bool AnyWordGives(const Clue& clue) {
  // A word that gives the marks needs only the guess's letters and one
  // other (for the places that hold none of them): at most 6^5 words.
  std::string letters;
  for (const char letter : clue.guess) {
    if (letters.find(letter) == std::string::npos) letters += letter;
  }
  letters += '?';  // no capital: never one of the guess's letters
  const MarksCode wanted = Encode(clue.marks);
  std::string word(kLength, ' ');
  std::vector<std::size_t> digit(kLength, 0);
  for (;;) {
    for (std::size_t i = 0; i < kLength; ++i) word[i] = letters[digit[i]];
    if (MarksOf(clue.guess, word) == wanted) return true;
    std::size_t i = 0;
    while (i < kLength && ++digit[i] == letters.size()) digit[i++] = 0;
    if (i == kLength) return false;
  }
}

std::optional<Clue> ParseClue(std::string_view text, bool keepYo, std::string& error) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) {
    error = cp1251::FromUtf8(_("no GUESS:MARKS (five letters, a colon, five marks)"));
    return std::nullopt;
  }
  Clue clue;
  clue.guess = GameSpelling(text.substr(0, colon), keepYo);
  for (const char letter : clue.guess) {
    if (!IsRussianCapital(letter)) {
      error = CharacterInCp1251Message(static_cast<unsigned char>(letter)) +
              cp1251::FromUtf8(_(" is not a Russian letter"));
      return std::nullopt;
    }
  }
  if (clue.guess.size() != kLength) {
    error = cp1251::FromUtf8(_("the guess has ")) + std::to_string(clue.guess.size()) +
            cp1251::FromUtf8(_(" letters, not ")) + std::to_string(kLength);
    return std::nullopt;
  }
  const std::string_view signs = text.substr(colon + 1);
  for (const char sign : signs) {
    if (!MarkOfSign(sign)) {
      error = CharacterInCp1251Message(static_cast<unsigned char>(sign)) +
              cp1251::FromUtf8(_(" is no mark (+ in place, * elsewhere, - absent; or 2, 1, 0)"));
      return std::nullopt;
    }
  }
  if (signs.size() != kLength) {
    error = std::to_string(signs.size()) + cp1251::FromUtf8(_(" marks, not ")) + std::to_string(kLength);
    return std::nullopt;
  }
  for (std::size_t i = 0; i < kLength; ++i) clue.marks[i] = *MarkOfSign(signs[i]);
  if (auto fault = AbsentBeforeElsewhere(clue)) {
    error = *fault;
    return std::nullopt;
  }
  if (!AnyWordGives(clue)) {
    error =
        cp1251::FromUtf8(_("no word gives these marks (a letter marked elsewhere more often "
                           "than the places left for it)"));
    return std::nullopt;
  }
  return clue;
}

}  // namespace guess
