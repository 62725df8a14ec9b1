/*
 * Runs the dictionary scan with only the yoAsYe rule, then has the sink drop words shorter than
 * minLength, the long word itself once folded, and any word whose folded key came before.
 */
#include "slova/answers.h"

#include <unordered_set>

#include "search/search_sink.h"

namespace slova {

Answers FindAnswers(DictionaryScan& dictionary, std::string_view word, const Rules& rules) {
  const auto folding = Folding(rules);
  const std::string itself = Fold(word, folding);
  std::unordered_set<std::string> seen;
  Answers answers;
  CallbackSink sink([&](const FoundWord& found) {
    std::string answer = found.Cp1251();
    if (answer.size() < static_cast<std::size_t>(rules.minLength)) return;
    std::string key = Fold(answer, folding);
    // insert fails on a repeated key, so the first spelling in dictionary order is kept.
    if (key == itself || !seen.insert(std::move(key)).second) return;
    answers.words.push_back(std::move(answer));
  });
  answers.scan = dictionary.Run({.word = word, .rules = {.yoAsYe = rules.yoAsYe}}, sink);
  return answers;
}

}  // namespace slova
