// The game's words from a dictionary: every word of five Russian letters,
// in the game's spelling (capitals, Ё as Е unless kept), each once, where it
// first stands in the dictionary.
#pragma once

#include <string>
#include <vector>

#include "search/dictionary_scan.h"

namespace guess {

struct WordList {
  std::vector<std::string> words;  ///< Windows-1251 capitals, in dictionary order
  ScanResult scan;                 ///< whether the dictionary was read to its end
};

/// Runs `dictionary` (open; UTF-8 or Windows-1251, capitals or small
/// letters) for its words of kLength letters; with `keepYo`, Ё stays a letter of
/// its own.
WordList ReadWordList(DictionaryScan& dictionary, bool keepYo);

/// `words` with those of `more` that it lacks after them: the guesses that
/// a wider list adds to the game's words.
std::vector<std::string> Widened(std::vector<std::string> words, const std::vector<std::string>& more);

}  // namespace guess
