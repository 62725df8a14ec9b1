/*
 * A game holds its answers in dictionary order, with byKey_ mapping each folded answer to its
 * index. Check, Restore and IsFound all find answers through AnswerOf. Taking an answer sets
 * isFound_ and appends to found_, so both always agree. TakeHint and Check do nothing once the
 * game is given up.
 */
#include "slova/game.h"

#include <algorithm>
#include <map>

namespace slova {

Game::Game(std::string word, Rules rules, std::vector<std::string> answers)
    : word_(std::move(word)), rules_(rules), folding_(Folding(rules)), answers_(std::move(answers)) {
  isFound_.assign(answers_.size(), false);
  // emplace keeps the first index when two answers fold to the same key.
  for (std::size_t i = 0; i < answers_.size(); ++i) byKey_.emplace(Fold(answers_[i], folding_), i);
}

std::optional<std::size_t> Game::AnswerOf(std::string_view typed) const {
  const auto at = byKey_.find(Fold(typed, folding_));
  if (at == byKey_.end()) return std::nullopt;
  return at->second;
}

bool Game::Take(std::size_t index) {
  // A repeat take changes nothing, so found_ lists each answer once.
  if (isFound_[index]) return false;
  isFound_[index] = true;
  found_.push_back(answers_[index]);
  return true;
}

bool Game::IsFound(std::string_view answer) const {
  const auto index = AnswerOf(answer);
  return index && isFound_[*index];
}

Verdict Game::Check(std::string_view typed) {
  const std::string word = Typed(typed);
  using Kind = Verdict::Kind;
  // The checks run in this order, and the first one that fails decides the verdict.
  if (givenUp_) return {Kind::kGivenUp, word};
  if (word.empty()) return {Kind::kEmpty, word};
  if (word.size() < static_cast<std::size_t>(rules_.minLength)) return {Kind::kTooShort, word};
  if (Fold(word, folding_) == Fold(word_, folding_)) return {Kind::kTheWordItself, word};
  const auto answer = AnswerOf(word);
  if (answer && isFound_[*answer]) return {Kind::kAlreadyFound, answers_[*answer]};

  // The long word's folded letters are counted, and each typed letter spends one. The first to go
  // below zero is reported: with two А in the long word, a third typed А gives kTooFewOfLetter
  // with available 2.
  std::array<int, 256> left{};
  for (unsigned char c : word_) ++left[folding_[c]];
  for (unsigned char c : word) {
    if (--left[folding_[c]] >= 0) continue;
    const auto available =
        std::ranges::count_if(word_, [&](unsigned char w) { return folding_[w] == folding_[c]; });
    return {available == 0 ? Kind::kLetterMissing : Kind::kTooFewOfLetter, word, c,
            static_cast<int>(available)};
  }
  // Letters are tested before the dictionary, so a word with a lacking letter reports that letter.
  if (!answer) return {Kind::kNotInDictionary, word};
  Take(*answer);
  return {Kind::kTaken, answers_[*answer]};
}

std::optional<Hint> Game::TakeHint(std::mt19937& random) {
  if (givenUp_) return std::nullopt;
  std::vector<std::size_t> fresh, unfound;
  for (std::size_t i = 0; i < answers_.size(); ++i) {
    if (isFound_[i]) continue;
    unfound.push_back(i);
    if (std::ranges::find(hints_, answers_[i]) == hints_.end()) fresh.push_back(i);
  }
  // Once every unfound answer has been hinted, hints repeat among them.
  const auto& choices = fresh.empty() ? unfound : fresh;
  if (choices.empty()) return std::nullopt;
  const std::string& answer =
      answers_[choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)]];
  hints_.push_back(answer);
  return Hint{static_cast<unsigned char>(answer.front()), answer.size()};
}

std::vector<LengthGroup> Game::Groups() const {
  std::map<std::size_t, LengthGroup> byLength;
  for (std::size_t i = 0; i < answers_.size(); ++i) {
    const std::size_t length = answers_[i].size();
    // std::map orders lengths ascending; the groups hold views into answers_.
    auto& group = byLength.try_emplace(length, LengthGroup{length, {}, {}}).first->second;
    (isFound_[i] ? group.found : group.unfound).push_back(answers_[i]);
  }
  std::vector<LengthGroup> groups;
  for (auto& [length, group] : byLength) groups.push_back(std::move(group));
  return groups;
}

void Game::Restore(const std::vector<std::string>& found, const std::vector<std::string>& hints,
                   bool givenUp) {
  // Going through Take skips repeats and keeps the saved order.
  for (const auto& word : found) {
    if (const auto index = AnswerOf(word)) Take(*index);
  }
  for (const auto& word : hints) {
    if (const auto index = AnswerOf(word)) hints_.push_back(answers_[*index]);
  }
  givenUp_ = givenUp;
}

}  // namespace slova
