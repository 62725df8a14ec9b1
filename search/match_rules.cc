/*
 * Builds the table that maps each byte to the byte it is compared as, and answers which bytes a
 * blank may stand for. Both rest on cp1251::UpperByte.
 */
#include "search/match_rules.h"

#include "base/cp1251.h"

namespace {

constexpr unsigned char kCapitalYo = 0xA8;  // Ё
constexpr unsigned char kSmallYo = 0xB8;    // ё
constexpr unsigned char kCapitalYe = 0xC5;  // Е
constexpr unsigned char kSmallYe = 0xE5;    // е

/// The capitals are the bytes that some other byte upper-cases to.
std::array<bool, 256> MakeCapitals() {
  std::array<bool, 256> capitals{};
  for (int byte = 0; byte < 256; ++byte) {
    const unsigned char upper = cp1251::UpperByte(static_cast<unsigned char>(byte));
    if (upper != byte) capitals[upper] = true;
  }
  return capitals;
}

}  // namespace

std::array<unsigned char, 256> LetterFolding(const MatchRules& rules) {
  std::array<unsigned char, 256> folding{};
  for (int byte = 0; byte < 256; ++byte) {
    unsigned char folded = static_cast<unsigned char>(byte);
    if (rules.ignoreCase) folded = cp1251::UpperByte(folded);
    // Yo is tested after case folding: with ignoreCase on, a small yo has already become the
    // capital and so turns into the capital Ye.
    if (rules.yoAsYe && folded == kCapitalYo) folded = kCapitalYe;
    if (rules.yoAsYe && folded == kSmallYo) folded = kSmallYe;
    folding[byte] = folded;
  }
  return folding;
}

bool IsBlankLetter(unsigned char byte) {
  // Built on the first call and reused by every later one.
  static const std::array<bool, 256> capitals = MakeCapitals();
  return capitals[byte];
}
