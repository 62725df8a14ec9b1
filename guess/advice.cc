#include "guess/advice.h"

#include <algorithm>

#include "guess/knowledge.h"
#include "guess/opening.h"
#include "guess/word_list.h"

namespace guess {

Advice Advise(const std::vector<std::string>& words, const std::vector<std::string>& moreGuesses,
              const std::vector<Clue>& clues, bool hard, const Tuning& tuning) {
  Knowledge knowledge;
  for (const Clue& clue : clues) knowledge.Add(clue);
  Advice advice;
  std::copy_if(words.begin(), words.end(), std::back_inserter(advice.candidates),
               [&](const std::string& word) { return knowledge.Allows(word); });
  if (advice.candidates.empty()) return advice;

  std::vector<std::string> guesses = Widened(words, moreGuesses);
  if (clues.empty()) {
    // The kept first guess needs no table: only what it leaves is worked out.
    if (const auto kept = KeptOpening(guesses, words.size(), hard)) {
      std::vector<int> sizes(kMarksCodes);
      for (const auto& word : words) ++sizes[MarksOf(*kept, word)];
      advice.guess = *kept;
      advice.expectedLeft = ExpectedLeft(sizes);
      return advice;
    }
  }
  if (hard) {
    std::erase_if(guesses, [&](const std::string& word) { return !knowledge.Allows(word); });
  }
  // The table of the candidates alone: its answers are they, and every
  // guess the list allows follows them.
  const MarksTable table(advice.candidates, guesses);
  Strategy strategy(table, hard, tuning);
  WordIndices everyone(advice.candidates.size());
  for (std::size_t i = 0; i < everyone.size(); ++i) everyone[i] = static_cast<int>(i);
  const Choice choice = strategy.Next(everyone, strategy.AllGuesses(), static_cast<int>(clues.size()));
  advice.guess = table.guesses()[static_cast<std::size_t>(choice.guess)];
  advice.expectedLeft = choice.expectedLeft;
  return advice;
}

}  // namespace guess
