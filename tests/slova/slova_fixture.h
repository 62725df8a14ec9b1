// Dictionaries for the game's tests: words in memory, or the real Word.txt.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "search/dictionary_scan.h"
#include "slova/answers.h"
#include "slova/game.h"

namespace slova_test {

/// A dictionary of `words` (Windows-1251), one a line, open for searching.
std::unique_ptr<DictionaryScan> InMemory(const std::vector<std::string>& words);

/// Word.txt, as the tests find it; nothing when it is not there.
std::unique_ptr<DictionaryScan> WordTxt();

/// The game of `word` over `words`, with its answers found by the search.
slova::Game GameOver(const std::vector<std::string>& words, const std::string& word,
                     const slova::Rules& rules = {});

/// Windows-1251 text as UTF-8, for messages of failed checks.
std::string Utf8(std::string_view text);

}  // namespace slova_test
