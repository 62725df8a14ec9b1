// A game's answers: the dictionary's words made of the long word's letters,
// found by the same search as sostav-cli's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "search/dictionary_scan.h"
#include "slova/rules.h"

namespace slova {

struct Answers {
  /// Windows-1251, in dictionary order: every word of at least
  /// rules.minLength letters made of the long word's letters, the long word
  /// itself left out, each once (with yoAsYe, a spelling with Ё and one with
  /// Е are one word, the first in the dictionary kept).
  std::vector<std::string> words;
  /// Whether the dictionary was read to its end (error says why not).
  ScanResult scan;
};

/// The answers of `word` (Russian capitals, as GameWord gives) from an open dictionary.
Answers FindAnswers(DictionaryScan& dictionary, std::string_view word, const Rules& rules);

}  // namespace slova
