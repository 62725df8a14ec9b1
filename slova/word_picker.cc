#include "slova/word_picker.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>

#include "search/search_sink.h"

namespace slova {

WordPicker::WordPicker(DictionaryScan& dictionary) : dictionary_(dictionary) {
  // Every word of at most the longest length is made of blanks alone.
  std::unordered_set<std::string> seen;
  CallbackSink sink([&](const FoundWord& found) {
    std::string word = found.Cp1251();
    if (word.size() < kShortestGameWord ||
        !std::ranges::all_of(word, [](char c) { return IsRussianCapital(static_cast<unsigned char>(c)); }))
      return;
    if (seen.insert(word).second) candidates_.push_back(std::move(word));
  });
  scan_ = dictionary_.Run({.word = "", .rules = {.blanks = static_cast<int>(kLongestGameWord)}}, sink);
}

std::optional<PickedWord> WordPicker::Pick(const Rules& rules, std::string_view previous,
                                           std::mt19937& random) {
  // Candidates in a random order, each tried once: most long words make a
  // game, so the first one or two usually do.
  std::vector<std::size_t> order(candidates_.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::ranges::shuffle(order, random);
  for (const std::size_t index : order) {
    const std::string& word = candidates_[index];
    if (word == previous) continue;
    Answers answers = FindAnswers(dictionary_, word, rules);
    if (!answers.scan.Complete()) return std::nullopt;
    if (answers.words.size() >= kFewestAnswers) return PickedWord{word, std::move(answers)};
  }
  return std::nullopt;
}

}  // namespace slova
