// The obvious way to decide whether a word can be composed under MatchRules,
// written without the matcher's tables: fold each letter of both words, then
// take each letter of the word from the source's letters while any are left
// and from a blank otherwise.
#pragma once

#include <set>
#include <string_view>

#include "base/cp1251.h"
#include "search/letter_matching.h"
#include "search/match_rules.h"

namespace reference {

inline unsigned char Fold(unsigned char byte, const MatchRules& rules) {
  if (rules.ignoreCase) byte = cp1251::UpperByte(byte);
  if (rules.yoAsYe && cp1251::kToUnicode[byte] == U'Ё') return *cp1251::FromUnicode(U'Е');
  if (rules.yoAsYe && cp1251::kToUnicode[byte] == U'ё') return *cp1251::FromUnicode(U'е');
  return byte;
}

/// A capital letter: Latin A-Z, or Cyrillic (Ѐ-Я, Ґ).
inline bool IsCapital(unsigned char byte) {
  const char32_t c = cp1251::kToUnicode[byte];
  return (c >= U'A' && c <= U'Z') || (c >= 0x400 && c <= 0x42F) || c == 0x490;
}

/// Whether `word` (Windows-1251) can be composed from `source` under `rules`.
inline bool Composes(std::string_view source, std::string_view word, const MatchRules& rules) {
  source = source.substr(0, source.find('\0'));
  if (word.size() > static_cast<std::size_t>(kMaxWordLength)) return false;
  std::multiset<unsigned char> pool;
  for (unsigned char byte : source) pool.insert(Fold(byte, rules));
  int blanks = rules.blanks;
  for (unsigned char byte : word) {
    const unsigned char letter = Fold(byte, rules);
    if (const auto it = pool.find(letter); it != pool.end()) {
      pool.erase(it);
    } else if (IsCapital(letter) && blanks > 0) {
      --blanks;
    } else {
      return false;
    }
  }
  return true;
}

/// The same for a UTF-8 word: never, when Windows-1251 cannot hold it.
inline bool ComposesUtf8(std::string_view source, std::string_view utf8Word, const MatchRules& rules) {
  const auto word = cp1251::FromUtf8Exact(utf8Word);
  return word && Composes(source, *word, rules);
}

}  // namespace reference
