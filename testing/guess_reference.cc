/*
 * Reference implementations of the guessing game. MarksOf marks a guess against a hidden word, and
 * Possible filters a word list through it. Least searches every guess over every split of a set of
 * words into parts that give the same marks, and LeastGuesses turns its result into a public
 * answer.
 */
#include "testing/guess_reference.h"

#include <algorithm>
#include <limits>
#include <map>

namespace guess_reference {

using guess::kLength;
using guess::Mark;

guess::Marks MarksOf(std::string_view guess, std::string_view hidden) {
  guess::Marks marks{};
  bool taken[kLength] = {};
  // First pass: exact places claim their hidden letters, so the later pass cannot hand them out
  // again.
  for (std::size_t i = 0; i < kLength; ++i) {
    if (guess[i] == hidden[i]) {
      marks[i] = Mark::kPlace;
      taken[i] = true;
    }
  }
  // Each remaining letter takes the leftmost unclaimed copy; a letter with no copy keeps the
  // value-initialized mark. Example: guess SPEED, hidden ABIDE: the first E takes the E at 4, the
  // second E finds none, and D takes the D at 3.
  for (std::size_t i = 0; i < kLength; ++i) {
    if (marks[i] == Mark::kPlace) continue;
    for (std::size_t j = 0; j < kLength; ++j) {
      if (!taken[j] && hidden[j] == guess[i]) {
        marks[i] = Mark::kElsewhere;
        taken[j] = true;
        break;
      }
    }
  }
  return marks;
}

std::vector<std::string> Possible(const std::vector<std::string>& words,
                                  const std::vector<guess::Clue>& clues) {
  std::vector<std::string> possible;
  for (const auto& word : words) {
    // With no clues, every word passes.
    if (std::all_of(clues.begin(), clues.end(),
                    [&](const guess::Clue& clue) { return MarksOf(clue.guess, word) == clue.marks; }))
      possible.push_back(word);
  }
  return possible;
}

namespace {

// Marks "no way within the limit" and absorbs any sum it joins.
constexpr std::int64_t kNoWay = std::numeric_limits<std::int64_t>::max();

/// `left`: the guesses each game of `set` may still take, this one included.
std::int64_t Least(const std::vector<std::string>& set, const std::vector<std::string>& guesses, int left) {
  if (left < 1) return kNoWay;
  if (set.size() == 1) return 1;
  std::int64_t best = kNoWay;
  for (const auto& guess : guesses) {
    std::map<guess::Marks, std::vector<std::string>> parts;
    for (const auto& word : set) parts[MarksOf(guess, word)].push_back(word);
    // One part that does not hold the guess itself means every word answers alike, so the guess
    // cannot split the set.
    if (parts.size() == 1 && parts.begin()->second.front() != guess) continue;  // tells nothing
    // The result is the total over all games. For {A, B} with guess A, the cost starts at 2, part
    // [A] is solved, and Least([B]) adds 1, giving 3.
    std::int64_t cost = static_cast<std::int64_t>(set.size());                  // this guess, for every game
    for (const auto& [marks, part] : parts) {
      // The part led by the guess is the words this guess solves, which need no further guess.
      if (part.front() == guess) continue;
      const std::int64_t within = Least(part, guesses, left - 1);
      cost = within == kNoWay ? kNoWay : cost + within;
      if (cost == kNoWay) break;
    }
    best = std::min(best, cost);
  }
  return best;
}

}  // namespace

std::int64_t LeastGuesses(const std::vector<std::string>& answers, const std::vector<std::string>& guesses,
                          int limit) {
  const std::int64_t least = Least(answers, guesses, limit);
  // Gives -1 when no guess list or limit can play every answer.
  return least == kNoWay ? -1 : least;
}

}  // namespace guess_reference
