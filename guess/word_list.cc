#include "guess/word_list.h"

#include <algorithm>
#include <unordered_set>

#include "game/word_filter.h"
#include "guess/letters.h"
#include "guess/marks.h"
#include "search/search_sink.h"

namespace guess {

WordList ReadWordList(DictionaryScan& dictionary, bool keepYo) {
  // Every word of at most kLength letters is composable from as many
  // blanks; the filter keeps those of exactly kLength.
  MatchRules rules;
  rules.blanks = static_cast<int>(kLength);
  rules.ignoreCase = true;
  WordFilter length(rules);
  length.SetLengths(kLength, kLength);
  WordList list;
  std::unordered_set<std::string> seen;
  CallbackSink sink([&](const FoundWord& found) {
    std::string word = found.Cp1251();
    if (!length.Accepts(word)) return;
    word = GameSpelling(word, keepYo);
    if (!std::all_of(word.begin(), word.end(), IsRussianCapital)) return;  // Latin blanks match too
    if (seen.insert(word).second) list.words.push_back(std::move(word));
  });
  list.scan = dictionary.Run({.word = "", .rules = rules}, sink);
  return list;
}

std::vector<std::string> Widened(std::vector<std::string> words, const std::vector<std::string>& more) {
  std::unordered_set<std::string> seen(words.begin(), words.end());
  for (const auto& word : more) {
    if (seen.insert(word).second) words.push_back(word);
  }
  return words;
}

}  // namespace guess
