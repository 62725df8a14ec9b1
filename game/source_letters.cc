/*
 * Counts the source's letters twice: by folded letter, as the rules compare them, and by capital
 * as written. It also records, per folded letter, which capitals spell it. FromBlanks spends the
 * folded counts along the word. Score spends the capital counts, first on exact spellings, then on
 * any other spelling of the same folded letter.
 */
#include "game/source_letters.h"

#include "base/cp1251.h"

SourceLetters::SourceLetters(std::string_view source, const MatchRules& rules)
    : folding_(LetterFolding(rules)) {
  for (unsigned char byte : source) {
    ++byFolded_[folding_[byte]];
    const unsigned char capital = cp1251::UpperByte(byte);
    // Each capital enters spellings_ once, in order of its first appearance in the source.
    if (byCapital_[capital]++ == 0) spellings_[folding_[byte]].push_back(capital);
  }
}

std::vector<bool> SourceLetters::FromBlanks(std::string_view word) const {
  // The copy keeps the counts untouched, so every word starts from the full source.
  std::array<std::uint32_t, 256> left = byFolded_;
  std::vector<bool> fromBlanks(word.size());
  for (std::size_t i = 0; i < word.size(); ++i) {
    std::uint32_t& count = left[folding_[static_cast<unsigned char>(word[i])]];
    // Letters are spent greedily from the left. With source КОТ, the word КОКОС gives false,
    // false, true, true, true.
    if (count != 0) {
      --count;
    } else {
      fromBlanks[i] = true;
    }
  }
  return fromBlanks;
}

int SourceLetters::Score(std::string_view word, const std::vector<bool>& fromBlanks,
                         const TileValues& values) const {
  std::array<std::uint32_t, 256> left = byCapital_;
  std::vector<bool> scored(word.size());
  int score = 0;
  // Tiles spelt as the letter first, then any other the rules let form it.
  for (std::size_t i = 0; i < word.size(); ++i) {
    const unsigned char capital = cp1251::UpperByte(static_cast<unsigned char>(word[i]));
    // The first pass lets each letter take a tile of its own spelling, so it does not use up a
    // tile another letter needs.
    if (fromBlanks[i] || left[capital] == 0) continue;
    --left[capital];
    score += values.Of(capital);
    scored[i] = true;
  }
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (fromBlanks[i] || scored[i]) continue;
    // Spellings are tried in first-seen order; a letter left without a tile adds nothing.
    for (unsigned char tile : spellings_[folding_[static_cast<unsigned char>(word[i])]]) {
      if (left[tile] == 0) continue;
      --left[tile];
      score += values.Of(tile);
      break;
    }
  }
  return score;
}
