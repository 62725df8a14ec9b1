/*
 * Plays games by asking the strategy for each next guess and splitting the candidates by the marks
 * that guess gets. PlayGame follows one hidden word; PlayOut follows every branch at once, so each
 * part's words are counted together. In hard mode the allowed guesses narrow after each guess to
 * those that would give the same marks. PlayAll spreads the opening's parts over threads, each
 * with its own Strategy and its own GameStats, and sums the stats once all threads are joined.
 */
#include "guess/games.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <thread>

namespace guess {

namespace {

/// Every game of `candidates` after `made` guesses, the next chosen by `strategy`.
void PlayOut(Strategy& strategy, const WordIndices& candidates, const WordIndices& allowed, int made,
             GameStats& stats) {
  const int guess = strategy.Next(candidates, allowed, made).guess;
  const auto parts = Split(strategy.table(), guess, candidates);
  // The all-in-place part holds the games this guess wins, each taking made + 1 guesses.
  stats.Add(made + 1, static_cast<int>(parts[kAllInPlace].size()));
  for (int code = 0; code < kAllInPlace; ++code) {
    const WordIndices& part = parts[static_cast<std::size_t>(code)];
    if (part.empty()) continue;
    const WordIndices next =
        strategy.hard() ? strategy.AllowedAfter(allowed, guess, static_cast<MarksCode>(code)) : allowed;
    PlayOut(strategy, part, next, made + 1, stats);
  }
}

}  // namespace

void GameStats::Add(int gameGuesses, int count) {
  if (count == 0) return;
  games += count;
  guesses += static_cast<std::int64_t>(gameGuesses) * count;
  worst = std::max(worst, gameGuesses);
  // Games of 6 guesses or more all land in the last slot; e.g. a game of 8 guesses counts at index
  // 5.
  distribution[static_cast<std::size_t>(std::min<int>(gameGuesses, distribution.size())) - 1] += count;
}

void GameStats::Add(const GameStats& other) {
  games += other.games;
  guesses += other.guesses;
  worst = std::max(worst, other.worst);
  for (std::size_t i = 0; i < distribution.size(); ++i) distribution[i] += other.distribution[i];
}

std::vector<Turn> PlayGame(Strategy& strategy, int opening, int hidden) {
  std::vector<Turn> turns;
  WordIndices candidates(strategy.table().answers().size());
  std::iota(candidates.begin(), candidates.end(), 0);
  WordIndices allowed = strategy.AllGuesses();
  for (int guess = opening;;) {
    const MarksCode marks = strategy.table().Row(static_cast<std::size_t>(guess))[hidden];
    turns.push_back({guess, marks});
    if (marks == kAllInPlace) return turns;
    // Only the hidden word's own part can hold it, so the candidates shrink to that part.
    candidates = Split(strategy.table(), guess, candidates)[marks];
    if (strategy.hard()) allowed = strategy.AllowedAfter(allowed, guess, marks);
    guess = strategy.Next(candidates, allowed, static_cast<int>(turns.size())).guess;
  }
}

GameStats PlayAll(const MarksTable& table, bool hard, const Tuning& tuning, int opening, unsigned threads) {
  Strategy first(table, hard, tuning);
  WordIndices everyone(table.answers().size());
  std::iota(everyone.begin(), everyone.end(), 0);
  const WordIndices allGuesses = first.AllGuesses();
  // The opening's parts, the largest first, go to the threads as they come free.
  auto parts = Split(table, opening, everyone);
  GameStats total;
  total.Add(1, static_cast<int>(parts[kAllInPlace].size()));
  std::vector<int> order;
  for (int code = 0; code < kAllInPlace; ++code) {
    if (!parts[static_cast<std::size_t>(code)].empty()) order.push_back(code);
  }
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    return parts[static_cast<std::size_t>(a)].size() > parts[static_cast<std::size_t>(b)].size();
  });
  std::atomic<std::size_t> next{0};
  // At least one slot, so a thread count of 0 still plays everything on the calling thread.
  std::vector<GameStats> each(std::max(1u, threads));
  const auto work = [&](std::size_t thread, Strategy& strategy) {
    // Each index is claimed exactly once through the atomic counter. Because the order is sorted
    // largest first, the longest parts start early rather than finishing last.
    for (std::size_t i; (i = next++) < order.size();) {
      const auto code = static_cast<MarksCode>(order[i]);
      const WordIndices allowed = hard ? strategy.AllowedAfter(allGuesses, opening, code) : allGuesses;
      PlayOut(strategy, parts[code], allowed, 1, each[thread]);
    }
  };
  std::vector<std::thread> helpers;
  for (std::size_t t = 1; t < each.size(); ++t) {
    helpers.emplace_back([&, t] {
      Strategy own(table, hard, tuning);
      work(t, own);
    });
  }
  // The calling thread works too, using the first strategy, while the helpers use their own.
  work(0, first);
  for (auto& helper : helpers) helper.join();
  for (const auto& stats : each) total.Add(stats);
  return total;
}

}  // namespace guess
