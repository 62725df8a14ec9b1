// One game of «Слова из слова»: a long word, its answers, and what the
// player has done: the words found (in the order found), the hints taken,
// whether he gave up.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "slova/rules.h"

namespace slova {

/// What became of a typed word.
struct Verdict {
  enum class Kind {
    kTaken,            ///< an answer not found before: now found
    kEmpty,            ///< nothing typed
    kGivenUp,          ///< the game is over: nothing more is taken
    kTooShort,         ///< fewer letters than the rules ask
    kTheWordItself,    ///< the long word
    kAlreadyFound,     ///< an answer found before
    kLetterMissing,    ///< `letter` is not in the long word
    kTooFewOfLetter,   ///< the long word has `letter` only `available` times
    kNotInDictionary,  ///< made of the long word's letters, but no answer
  };
  Kind kind;
  std::string word;          ///< the answer (taken or found before), else what was typed, upper-cased
  unsigned char letter = 0;  ///< the letter lacking, as typed
  int available = 0;         ///< how often the long word has it
};

/// One unfound answer, told by its first letter and its length.
struct Hint {
  unsigned char first;
  std::size_t length;
};

/// The answers of one length, each list in dictionary order.
struct LengthGroup {
  std::size_t length;
  std::vector<std::string_view> found;
  std::vector<std::string_view> unfound;
  std::size_t total() const { return found.size() + unfound.size(); }
};

class Game {
 public:
  /// `word`: Russian capitals (GameWord); `answers` as FindAnswers gives them.
  Game(std::string word, Rules rules, std::vector<std::string> answers);

  const std::string& word() const { return word_; }
  const Rules& rules() const { return rules_; }
  const std::vector<std::string>& answers() const { return answers_; }
  /// The answers found, in the order found.
  const std::vector<std::string>& found() const { return found_; }
  /// The answers hinted, one per hint taken, in the order taken.
  const std::vector<std::string>& hints() const { return hints_; }
  bool givenUp() const { return givenUp_; }

  /// Checks a typed word (Windows-1251, any case, spaces around it ignored)
  /// and takes it when it is an answer not found before.
  Verdict Check(std::string_view typed);

  /// Takes a hint: an unfound answer, one not hinted before while there is
  /// one, chosen by `random`. Nothing once every answer is found or the
  /// game is given up.
  std::optional<Hint> TakeHint(std::mt19937& random);

  /// Ends the game: every answer may be shown, none is taken any more.
  void GiveUp() { givenUp_ = true; }

  /// The answers grouped by length, shortest first.
  std::vector<LengthGroup> Groups() const;

  bool IsFound(std::string_view answer) const;

  /// Puts back what a saved game held: the answers among `found` as found,
  /// `hints` (answers still) and whether it was given up. Words that are no
  /// answers of this game (another dictionary) are left out.
  void Restore(const std::vector<std::string>& found, const std::vector<std::string>& hints, bool givenUp);

 private:
  /// The answer that `typed` stands for under the rules, if any.
  std::optional<std::size_t> AnswerOf(std::string_view typed) const;
  /// Takes answer `index` as found; false when it was found before.
  bool Take(std::size_t index);

  std::string word_;
  Rules rules_;
  std::array<unsigned char, 256> folding_;
  std::vector<std::string> answers_;
  std::unordered_map<std::string, std::size_t> byKey_;  // folded answer: its index
  std::vector<bool> isFound_;                           // by answer index
  std::vector<std::string> found_;
  std::vector<std::string> hints_;
  bool givenUp_ = false;
};

}  // namespace slova
