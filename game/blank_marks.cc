/*
 * Works out which letters of a found word come from blanks, by delegating to SourceLetters, and
 * prints the word with source letters as capitals and blank letters small. LowerByte inverts
 * cp1251::UpperByte through a table built on first use.
 */
#include "game/blank_marks.h"

#include <array>
#include <cstdint>

#include "base/cp1251.h"
#include "game/source_letters.h"

// A fresh SourceLetters is counted on every call; FoundWords keeps one instance instead.
std::vector<bool> LettersFromBlanks(std::string_view source, std::string_view word, const MatchRules& rules) {
  return SourceLetters(source, rules).FromBlanks(word);
}

std::string MarkBlanks(std::string_view word, const std::vector<bool>& fromBlanks) {
  std::string marked(word);
  for (std::size_t i = 0; i < marked.size(); ++i) {
    const auto byte = cp1251::UpperByte(static_cast<unsigned char>(marked[i]));
    // When fromBlanks is shorter than the word, the remaining letters stay capitals.
    marked[i] = static_cast<char>(i < fromBlanks.size() && fromBlanks[i] ? LowerByte(byte) : byte);
  }
  return marked;
}

unsigned char LowerByte(unsigned char byte) {
  static const std::array<unsigned char, 256> lower = [] {
    std::array<unsigned char, 256> table{};
    for (int b = 0; b < 256; ++b) table[b] = static_cast<unsigned char>(b);
    // Going downward means that if several bytes upper-case to one capital, the lowest of them is
    // the one that stays in the table.
    for (int b = 255; b >= 0; --b) {
      const unsigned char upper = cp1251::UpperByte(static_cast<unsigned char>(b));
      if (upper != b) table[upper] = static_cast<unsigned char>(b);
    }
    return table;
  }();
  return lower[byte];
}
