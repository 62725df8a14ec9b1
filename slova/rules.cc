/*
 * Checks game rules, maps letters under them, and turns what the player typed into a game word:
 * trimmed, upper-cased Windows-1251 made of Russian capitals only.
 */
#include "slova/rules.h"

#include <algorithm>

#include "base/cp1251.h"
#include "search/match_rules.h"

namespace slova {

bool Playable(const Rules& rules) {
  return rules.minLength >= kShortestMinLength && rules.minLength <= kLongestMinLength;
}

// Built by LetterFolding with only the Ё-as-Е choice taken from the rules.
std::array<unsigned char, 256> Folding(const Rules& rules) { return LetterFolding({.yoAsYe = rules.yoAsYe}); }

std::string Fold(std::string_view text, const std::array<unsigned char, 256>& folding) {
  std::string folded(text);
  for (char& c : folded) c = static_cast<char>(folding[static_cast<unsigned char>(c)]);
  return folded;
}

bool IsRussianCapital(unsigned char byte) {
  constexpr unsigned char kA = 0xC0, kYa = 0xDF, kYo = 0xA8;  // А, Я, Ё in Windows-1251
  return (byte >= kA && byte <= kYa) || byte == kYo;
}

std::string Typed(std::string_view typed) {
  constexpr std::string_view kSpaces = " \t\r\n";
  const auto first = typed.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return "";
  // The length runs from the first to the last non-space byte inclusive: in " КОТ " first is 1 and
  // the last non-space is 3, giving 3 bytes.
  return cp1251::UpperCase(typed.substr(first, typed.find_last_not_of(kSpaces) - first + 1));
}

std::optional<std::string> GameWord(std::string_view typed) {
  std::string word = Typed(typed);
  // An empty or all-space entry yields nothing, as does any byte that is not a Russian capital
  // after upper-casing, such as a digit or a Latin letter.
  if (word.empty() ||
      !std::ranges::all_of(word, [](char c) { return IsRussianCapital(static_cast<unsigned char>(c)); }))
    return std::nullopt;
  return word;
}

}  // namespace slova
