/*
 * Fills the table of marks of every guess against every answer, one row per guess, with the rows
 * shared out among threads.
 */
#include "guess/marks_table.h"

#include <algorithm>
#include <thread>

#include "guess/word_list.h"

namespace guess {

MarksTable::MarksTable(std::vector<std::string> answers, const std::vector<std::string>& moreGuesses,
                       unsigned threads)
    : guesses_(Widened(answers, moreGuesses)),
      answers_(std::move(answers)),
      codes_(guesses_.size() * answers_.size()) {
  const auto fillRows = [this](std::size_t first, std::size_t step) {
    // Thread t takes rows t, t + step, t + 2·step and so on, so no row is written twice and no
    // locking is needed; e.g. with three threads, thread 1 fills rows 1, 4, 7.
    for (std::size_t g = first; g < guesses_.size(); g += step) {
      MarksCode* row = &codes_[g * answers_.size()];
      for (std::size_t a = 0; a < answers_.size(); ++a) row[a] = MarksOf(guesses_[g], answers_[a]);
    }
  };
  threads = std::max(1u, threads);
  std::vector<std::thread> helpers;
  for (unsigned t = 1; t < threads; ++t) helpers.emplace_back(fillRows, t, threads);
  fillRows(0, threads);
  for (auto& helper : helpers) helper.join();
}

}  // namespace guess
