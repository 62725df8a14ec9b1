/*
 * Chooses guesses by searching game trees over sets of candidates. Solve ranks the allowed guesses
 * with a cheap split score, then costs the best few by recursing into each marks part through
 * CostOf, caching each result by its set. In normal mode, small sets go first to SolveExactly,
 * which tries every guess with lower-bound pruning. A cost sums GameCost over every candidate's
 * game, with steep penalties for games past the guess limit. Rank and SolveExactly set the shared
 * inSet_ flags on entry and clear them before returning.
 */
#include "guess/strategy.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace guess {

namespace {

/// What a game one guess longer than the limit costs beyond its guesses:
/// more than the guesses of every game of any set together. Each guess more
/// costs four times as much, so that one game two guesses too long weighs
/// more than two games one guess too long.
constexpr std::int64_t kLateGame = std::int64_t{1} << 32;
// Caps the exponent: with 6, the shift is at most 10, so kLateGame shifted stays within 64 bits.
constexpr int kLatenessCounted = 6;  // guesses beyond the limit; more weigh no more

}  // namespace

// The mean size of the part a candidate lands in, with a found word counting as none left: the sum
// of squared sizes over the total. E.g. parts of 3 and 1 plus one win give (9 + 1) / 5 = 2.
double ExpectedLeft(const std::vector<int>& partSizes) {
  double left = 0, total = 0;
  for (int code = 0; code < kMarksCodes; ++code) {
    const double size = partSizes[static_cast<std::size_t>(code)];
    total += size;
    if (code != kAllInPlace) left += size * size;
  }
  return total == 0 ? 0 : left / total;
}

// Buckets the candidates by the marks the guess gets against each; within a part, candidates keep
// their order.
std::vector<WordIndices> Split(const MarksTable& table, int guess, const WordIndices& candidates) {
  std::vector<WordIndices> parts(kMarksCodes);
  const MarksCode* row = table.Row(static_cast<std::size_t>(guess));
  for (const int answer : candidates) parts[row[answer]].push_back(answer);
  return parts;
}

Strategy::Strategy(const MarksTable& table, bool hard, Tuning tuning)
    : table_(table), hard_(hard), tuning_(std::move(tuning)), inSet_(table.answers().size()) {
  all_.resize(table.guesses().size());
  std::iota(all_.begin(), all_.end(), 0);
}

WordIndices Strategy::AllGuesses() const { return all_; }

// Keeps the allowed words that, as the hidden word, would give the guess the marks code, as hard
// mode requires of every later guess.
WordIndices Strategy::AllowedAfter(const WordIndices& allowed, int guess, MarksCode code) const {
  WordIndices next;
  const std::string& word = table_.guesses()[static_cast<std::size_t>(guess)];
  for (const int other : allowed) {
    if (MarksOf(word, table_.guesses()[static_cast<std::size_t>(other)]) == code) next.push_back(other);
  }
  return next;
}

// Outside hard mode the allowed list is ignored and every guess may be chosen; the chosen guess is
// then scored by ExpectedLeft.
Choice Strategy::Next(const WordIndices& candidates, const WordIndices& allowed, int made) {
  return Judge(candidates, Solve(candidates, hard_ ? allowed : all_, made).guess);
}

Choice Strategy::Judge(const WordIndices& candidates, int guess) const {
  std::vector<int> sizes(kMarksCodes);
  const MarksCode* row = table_.Row(static_cast<std::size_t>(guess));
  for (const int answer : candidates) ++sizes[row[answer]];
  return {guess, ExpectedLeft(sizes)};
}

// A game won at guess nth costs nth, plus, past maxGuesses, kLateGame times 4 to the power of the
// lateness minus one. E.g. with maxGuesses 6, a game won at guess 8 costs 8 + 4·2^32.
std::int64_t Strategy::GameCost(int nth) const {
  const int late = std::min(nth - tuning_.maxGuesses, kLatenessCounted);
  return nth + (late > 0 ? kLateGame << (2 * (late - 1)) : 0);
}

// exactUpTo is indexed by guesses left minus 2, with 2 or fewer left reading index 0. E.g.
// maxGuesses 6 and made 1 read exactUpTo[3].
bool Strategy::ExactAt(std::int64_t size, int made) const {
  const auto left = static_cast<std::size_t>(std::max(tuning_.maxGuesses - made, 2) - 2);
  return left < tuning_.exactUpTo.size() && size <= tuning_.exactUpTo[left];
}

int Strategy::BeamAt(int made) const {
  const auto depth = std::min(static_cast<std::size_t>(made), tuning_.beam.size() - 1);
  return tuning_.beam[depth];
}

// The cache key is made as one byte, then the raw bytes of the candidate indices. In hard mode it
// adds a separator and the allowed indices, since there the choice depends on them too.
std::string Strategy::Key(const WordIndices& candidates, const WordIndices& allowed, int made) const {
  std::string key(1, static_cast<char>(made));
  const auto append = [&key](const WordIndices& indices) {
    key.append(reinterpret_cast<const char*>(indices.data()), indices.size() * sizeof(int));
  };
  append(candidates);
  if (hard_) {
    key += '|';
    append(allowed);
  }
  return key;
}

// Scores each allowed guess by the sum of size·log2(size) over its parts of two or more, lower
// being better, less the bonuses for being a candidate and per part. perfect means every part
// holds one word. E.g. 4 candidates split 2, 1, 1 score 2 before the bonuses.
std::vector<Strategy::Ranked> Strategy::Rank(const WordIndices& candidates, const WordIndices& allowed) {
  for (const int answer : candidates) inSet_[static_cast<std::size_t>(answer)] = true;
  const auto answers = static_cast<int>(table_.answers().size());
  const double partWorth = tuning_.partBonus * std::log2(static_cast<double>(candidates.size()));
  std::vector<Ranked> ranked;
  ranked.reserve(allowed.size());
  int counts[kMarksCodes] = {};
  MarksCode touched[kMarksCodes];
  for (const int guess : allowed) {
    const MarksCode* row = table_.Row(static_cast<std::size_t>(guess));
    int parts = 0;
    for (const int answer : candidates) {
      const MarksCode code = row[answer];
      // touched lists the codes seen, so only those counts are read and reset below, and each
      // guess starts from zeros.
      if (counts[code]++ == 0) touched[parts++] = code;
    }
    double score = 0;
    bool perfect = true;
    for (int i = 0; i < parts; ++i) {
      const int size = counts[touched[i]];
      counts[touched[i]] = 0;
      if (size > 1) {
        score += size * std::log2(size);
        perfect = false;
      }
    }
    // Only answer indices can be candidates, so guesses past the answers never read inSet_.
    const bool candidate = guess < answers && inSet_[static_cast<std::size_t>(guess)];
    if (candidate) score -= tuning_.candidateBonus;
    score -= partWorth * parts;
    // One part holding every candidate tells nothing: never a choice.
    if (parts > 1 || candidate) ranked.push_back({score, guess, perfect, candidate});
  }
  for (const int answer : candidates) inSet_[static_cast<std::size_t>(answer)] = false;
  return ranked;
}

// Starts with every part at its floor, then replaces floors with solved costs part by part. It
// stops once the total reaches bound, because the guess can then no longer beat the best so far,
// so a result at or above bound may be partial.
std::int64_t Strategy::CostOf(int guess, const WordIndices& candidates, const WordIndices& allowed, int made,
                              std::int64_t bound) {
  const auto parts = Split(table_, guess, candidates);
  // Until a part is played out it counts at its least.
  const auto floorOf = [&](std::int64_t size) { return FloorOf(size, made + 1); };
  // The guess may itself be the hidden word; that one game ends at made + 1.
  std::int64_t total = parts[kAllInPlace].empty() ? 0 : GameCost(made + 1);
  for (int code = 0; code < kAllInPlace; ++code) {
    const auto size = static_cast<std::int64_t>(parts[static_cast<std::size_t>(code)].size());
    if (size > 0) total += floorOf(size);
  }
  for (int code = 0; code < kAllInPlace && total < bound; ++code) {
    const WordIndices& part = parts[static_cast<std::size_t>(code)];
    if (part.empty()) continue;
    const WordIndices partAllowed = hard_ ? AllowedAfter(allowed, guess, static_cast<MarksCode>(code)) : all_;
    total += Solve(part, partAllowed, made + 1).cost - floorOf(static_cast<std::int64_t>(part.size()));
  }
  return total;
}

bool Strategy::PartsCanFinish(int guess, const WordIndices& candidates, const WordIndices& allowed,
                              int made) {
  const auto parts = Split(table_, guess, candidates);
  for (int code = 0; code < kAllInPlace; ++code) {
    const WordIndices& part = parts[static_cast<std::size_t>(code)];
    if (part.empty()) continue;
    const WordIndices partAllowed = hard_ ? AllowedAfter(allowed, guess, static_cast<MarksCode>(code)) : all_;
    if (!CanFinish(part, partAllowed, made + 1)) return false;
  }
  return true;
}

// Whether every game can end within maxGuesses. Perfect guesses settle it at once; otherwise, with
// more than two guesses left, only the finishTries best-ranked guesses are tried, and the answer
// is cached.
bool Strategy::CanFinish(const WordIndices& candidates, const WordIndices& allowed, int made) {
  const int left = tuning_.maxGuesses - made;  // guesses still to come within the limit
  if (candidates.size() == 1) return left >= 1;
  // Three or more candidates with fewer than two guesses left cannot all be found.
  if (left < 2) return false;
  if (candidates.size() == 2) return true;
  const std::string key = Key(candidates, allowed, made);
  if (const auto found = finishes_.find(key); found != finishes_.end()) return found->second;
  std::vector<Ranked> ranked = Rank(candidates, allowed);
  // A perfect guess leaves one word per part, found by the next guess, which fits since at least
  // two guesses are left.
  bool finishes = std::any_of(ranked.begin(), ranked.end(), [](const Ranked& r) { return r.perfect; });
  if (!finishes && left > 2) {
    // The best-ranked only: a way through the others is rare, and proving
    // there is none would try every guess in every part.
    const auto last = ranked.begin() + std::min<std::ptrdiff_t>(tuning_.finishTries, std::ssize(ranked));
    std::partial_sort(ranked.begin(), last, ranked.end(),
                      [](const Ranked& a, const Ranked& b) { return a.score < b.score; });
    for (auto r = ranked.begin(); r != last && !finishes; ++r) {
      finishes = PartsCanFinish(r->guess, candidates, allowed, made);
    }
  }
  finishes_.emplace(key, finishes);
  return finishes;
}

// The least cost of a set of size candidates after made guesses: one found by the next guess, the
// rest by the one after. E.g. size 3 at made 0, none late: 1 + 2·2 = 5.
std::int64_t Strategy::FloorOf(std::int64_t size, int made) const {
  return GameCost(made + 1) + (size - 1) * GameCost(made + 2);
}

// Tries every guess in order of its floor cost and stops once a floor reaches the best cost found.
// A guess of -1 means no way of playing keeps every game within the limit.
Strategy::Node Strategy::SolveExactly(const WordIndices& candidates, int made) {
  const int left = tuning_.maxGuesses - made;
  const auto size = static_cast<std::int64_t>(candidates.size());
  if (size == 1) return {left >= 1 ? candidates[0] : -1, GameCost(made + 1)};
  if (size == 2) return {left >= 2 ? candidates[0] : -1, GameCost(made + 1) + GameCost(made + 2)};
  if (left < 2) return {-1, 0};
  const std::string key = Key(candidates, all_, made);
  if (const auto found = exact_.find(key); found != exact_.end()) return found->second;

  for (const int answer : candidates) inSet_[static_cast<std::size_t>(answer)] = true;
  const auto answers = static_cast<int>(table_.answers().size());
  const auto& words = table_.guesses();
  struct Tried {
    std::int64_t floor;  // of the cost with this guess: each part at its least
    int guess;
  };
  std::vector<Tried> tried;
  int counts[kMarksCodes] = {};
  MarksCode touched[kMarksCodes];
  for (const int guess : all_) {
    const MarksCode* row = table_.Row(static_cast<std::size_t>(guess));
    int parts = 0;
    // With two guesses left, only a guess that tells every candidate apart will do.
    bool usable = true;
    for (const int answer : candidates) {
      const MarksCode code = row[answer];
      if (counts[code]++ == 0) {
        touched[parts++] = code;
      } else if (left == 2) {
        usable = false;
        break;
      }
    }
    std::int64_t floor = 0;
    for (int i = 0; i < parts; ++i) {
      const int partSize = counts[touched[i]];
      counts[touched[i]] = 0;
      floor += touched[i] == kAllInPlace ? GameCost(made + 1) : FloorOf(partSize, made + 1);
    }
    // Checked only after the reset loop, so that an unusable guess still leaves counts at zero for
    // the next one.
    if (!usable) continue;
    const bool candidate = guess < answers && inSet_[static_cast<std::size_t>(guess)];
    if (parts > 1 || candidate) tried.push_back({floor, guess});
  }
  for (const int answer : candidates) inSet_[static_cast<std::size_t>(answer)] = false;
  // Ties go by the words, as in Solve.
  std::sort(tried.begin(), tried.end(), [&words](const Tried& a, const Tried& b) {
    if (a.floor != b.floor) return a.floor < b.floor;
    return words[static_cast<std::size_t>(a.guess)] < words[static_cast<std::size_t>(b.guess)];
  });
  Node best{-1, 0};
  for (const Tried& t : tried) {
    // tried is sorted by floor, so no later guess can cost less.
    if (best.guess >= 0 && t.floor >= best.cost) break;
    auto parts = Split(table_, t.guess, candidates);
    // The largest parts first: they rule a guess out soonest.
    std::sort(parts.begin(), parts.begin() + kAllInPlace,
              [](const WordIndices& a, const WordIndices& b) { return a.size() > b.size(); });
    std::int64_t cost = t.floor;
    for (int code = 0; code < kAllInPlace && cost != -1; ++code) {
      const WordIndices& part = parts[static_cast<std::size_t>(code)];
      // Parts are sorted largest first, so every remaining part holds one word and its floor is
      // already its exact cost.
      if (part.size() < 2) break;
      if (best.guess >= 0 && cost >= best.cost) {
        cost = -1;
        break;
      }
      const Node within = SolveExactly(part, made + 1);
      cost = within.guess < 0
                 ? -1
                 : cost + within.cost - FloorOf(static_cast<std::int64_t>(part.size()), made + 1);
    }
    if (cost != -1 && (best.guess < 0 || cost < best.cost)) best = {t.guess, cost};
  }
  exact_.emplace(key, best);
  return best;
}

// Returns the guess for the candidates after made guesses, with the set's total cost, cached in
// chosen_. Normal mode tries SolveExactly first for small sets. Otherwise a perfect guess is taken
// when there is one; failing that, the beam of best-ranked guesses is costed, and more only while
// games run late.
Strategy::Node Strategy::Solve(const WordIndices& candidates, const WordIndices& allowed, int made) {
  const auto size = static_cast<std::int64_t>(candidates.size());
  if (size == 1) return {candidates[0], GameCost(made + 1)};
  // Two candidates: guess the first, which either wins at made + 1 or leaves the other for made +
  // 2.
  if (size == 2) return {candidates[0], GameCost(made + 1) + GameCost(made + 2)};
  const std::string key = Key(candidates, allowed, made);
  if (const auto found = chosen_.find(key); found != chosen_.end()) return found->second;
  if (!hard_ && ExactAt(size, made)) {
    if (const Node exact = SolveExactly(candidates, made); exact.guess >= 0) {
      chosen_.emplace(key, exact);
      return exact;
    }
  }

  std::vector<Ranked> ranked = Rank(candidates, allowed);
  Node best{-1, 0};
  for (const Ranked& r : ranked) {
    // Every part one word: no way of playing costs less, and a candidate
    // that may be found at once beats any other guess.
    if (!r.perfect) continue;
    const std::int64_t cost =
        r.candidate ? GameCost(made + 1) + (size - 1) * GameCost(made + 2) : size * GameCost(made + 2);
    if (best.guess < 0 || cost < best.cost) best = {r.guess, cost};
    // Every perfect candidate costs the same, and nothing costs less, so the first one found ends
    // the search.
    if (r.candidate) break;
  }
  if (best.guess < 0) {
    // Small sets get at least smallBeam. Sets up to widenUpTo after the first guess may reach
    // widenedBeam, but guesses past beam are tried only as the loop allows.
    const int beam = size <= tuning_.smallUpTo ? std::max(BeamAt(made), tuning_.smallBeam) : BeamAt(made);
    const int widened = size <= tuning_.widenUpTo && made > 0 ? std::max(beam, tuning_.widenedBeam) : beam;
    const auto last = ranked.begin() + std::min<std::ptrdiff_t>(widened, std::ssize(ranked));
    // Ties go by the words, not by their places in the table, so that a
    // table of fewer answers (the advice's) chooses as the whole one does.
    const auto& words = table_.guesses();
    std::partial_sort(ranked.begin(), last, ranked.end(), [&words](const Ranked& a, const Ranked& b) {
      if (a.score != b.score) return a.score < b.score;
      return words[static_cast<std::size_t>(a.guess)] < words[static_cast<std::size_t>(b.guess)];
    });
    for (auto r = ranked.begin(); r != last; ++r) {
      // Past the beam only while every guess tried leaves a game too long,
      // and only guesses that can keep every game within the limit.
      if (r - ranked.begin() >= beam) {
        // A best cost below kLateGame means every game already ends within the limit, so no wider
        // search is needed.
        if (best.cost < kLateGame) break;
        if (!PartsCanFinish(r->guess, candidates, allowed, made)) continue;
      }
      const std::int64_t bound = best.guess < 0 ? std::numeric_limits<std::int64_t>::max() : best.cost;
      const std::int64_t cost = CostOf(r->guess, candidates, allowed, made, bound);
      if (best.guess < 0 || cost < best.cost) best = {r->guess, cost};
    }
  }
  chosen_.emplace(key, best);
  return best;
}

}  // namespace guess
