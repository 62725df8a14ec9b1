// The choice of the next guess.
//
// The cost of a way of playing a set of candidates is the number of guesses
// its games take, all added up (so the average over the candidates is the
// cost divided by their number). A guess splits the candidates by the marks
// each would give it; the search ranks every guess by the entropy of that
// split and the number of its parts (a candidate itself a little ahead: it
// may be the answer), takes the best few, and plays each out to the end,
// choosing again in every part: the guess whose games cost least is chosen. Fewer guesses are tried deeper
// down, except in the smallest sets, where trying many costs little. A game that takes more than `maxGuesses`
// costs as much as any number of shorter ones, so the search keeps the worst case first; where the guesses
// tried cannot keep it, more are tried in a small set. A split into parts of one word each cannot be beaten
// and ends the search at once. Where only a few guesses are left within the limit, every guess is tried
// instead: the limit cuts that search short, and it finds the least cost for certain. Each set's choice is
// kept, so a whole game tree costs each choice once.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "guess/marks_table.h"

namespace guess {

/// Indices into the table's answers (candidates) or guesses; sorted.
using WordIndices = std::vector<int>;

struct Tuning {
  /// How many of the best-ranked guesses are played out after 0, 1, 2...
  /// guesses; the last number holds for every depth after.
  std::vector<int> beam = {8, 5, 2};
  /// Where the guesses tried leave a game longer than maxGuesses in a set
  /// of at most `widenUpTo` candidates, up to `widenedBeam` are tried.
  int widenUpTo = 300;
  int widenedBeam = 300;
  /// Only guesses whose parts can all be played within maxGuesses are
  /// tried past the beam; this many are tried in each part to tell.
  int finishTries = 5;
  /// In sets of at most `smallUpTo` candidates, `smallBeam` are played
  /// out at any depth: small sets are cheap to search wide.
  int smallUpTo = 10;
  int smallBeam = 20;
  int maxGuesses = 5;
  /// Sets of at most `exactUpTo[n - 2]` candidates with n guesses left
  /// within maxGuesses are searched exactly, where some way keeps every
  /// game within: every guess tried, the least cost found for certain (the
  /// limit keeps that search shallow). Not in hard mode; with more guesses
  /// left, never. None by default: on the default list it finds the same
  /// totals as the search above, more slowly (docs/measurements.md).
  std::vector<int> exactUpTo;
  /// How far a candidate is ranked ahead of another guess that splits as
  /// well, in bits of entropy times the set's size: it may be the answer.
  double candidateBonus = 1.0;
  /// How far each part a guess makes moves it ahead, in bits of the whole
  /// set's entropy: of two guesses with the same entropy, the one with
  /// more parts leaves more words found by the next guess.
  double partBonus = 1.0;
};

/// A guess chosen, and the words it leaves on average (none when it is the
/// answer).
struct Choice {
  int guess = -1;  ///< index into the table's guesses
  double expectedLeft = 0;
};

class Strategy {
 public:
  /// In `hard` mode a guess must agree with every clue so far.
  Strategy(const MarksTable& table, bool hard, Tuning tuning = {});

  /// The guess for `candidates` (not empty) after `made` guesses; in hard
  /// mode, among `allowed` (the guesses that agree with the clues so far),
  /// otherwise among all.
  Choice Next(const WordIndices& candidates, const WordIndices& allowed, int made);

  /// `guess` for `candidates`, with the words it leaves on average.
  Choice Judge(const WordIndices& candidates, int guess) const;

  /// The guesses that agree with `allowed`'s clues and with `guess`'s
  /// marks `code`: the next allowed set of hard mode.
  WordIndices AllowedAfter(const WordIndices& allowed, int guess, MarksCode code) const;

  /// Every guess's index: the allowed set at the start.
  WordIndices AllGuesses() const;

  const MarksTable& table() const { return table_; }
  bool hard() const { return hard_; }

 private:
  struct Node {
    int guess;
    std::int64_t cost;  // of the games from here, each its guesses in all (those made included)
  };
  struct Ranked {
    double score;  // lower is better
    int guess;
    bool perfect;    // every part one word
    bool candidate;  // may be the answer
  };

  Node Solve(const WordIndices& candidates, const WordIndices& allowed, int made);
  /// The least cost of `candidates` with every game within maxGuesses,
  /// every guess tried; a guess of -1 when no way keeps them all within.
  Node SolveExactly(const WordIndices& candidates, int made);
  /// The least cost of a set of `size` words after `made` guesses: one
  /// found by the next guess, the others by the one after.
  std::int64_t FloorOf(std::int64_t size, int made) const;
  /// Whether some way of playing `candidates` ends every game within
  /// maxGuesses, as far as `finishTries` guesses tried in each set tell:
  /// much cheaper than Solve, as the first way found will do.
  bool CanFinish(const WordIndices& candidates, const WordIndices& allowed, int made);
  /// Whether every part that `guess` leaves can finish so.
  bool PartsCanFinish(int guess, const WordIndices& candidates, const WordIndices& allowed, int made);
  /// Cost of `guess` for `candidates`, or `bound` and more when it cannot beat it.
  std::int64_t CostOf(int guess, const WordIndices& candidates, const WordIndices& allowed, int made,
                      std::int64_t bound);
  std::vector<Ranked> Rank(const WordIndices& candidates, const WordIndices& allowed);
  /// The cost of one answer guessed as the `nth` guess.
  std::int64_t GameCost(int nth) const;
  std::string Key(const WordIndices& candidates, const WordIndices& allowed, int made) const;
  int BeamAt(int made) const;
  /// Whether a set of `size` candidates after `made` guesses is searched exactly.
  bool ExactAt(std::int64_t size, int made) const;

  const MarksTable& table_;
  bool hard_;
  Tuning tuning_;
  WordIndices all_;
  std::unordered_map<std::string, Node> chosen_;
  std::unordered_map<std::string, bool> finishes_;  // of CanFinish
  std::unordered_map<std::string, Node> exact_;     // of SolveExactly
  std::vector<char> inSet_;                         // by answer: a candidate of the set being ranked
};

/// The words a guess leaves on average, from the sizes of its parts by
/// MarksCode: a part's words are left in as many games (none when found).
double ExpectedLeft(const std::vector<int>& partSizes);

/// The parts of `candidates` by the marks `guess` gives them, by MarksCode.
std::vector<WordIndices> Split(const MarksTable& table, int guess, const WordIndices& candidates);

}  // namespace guess
