// «5 букв»: the time of the advice a player asks for, on one thread, with
// the five-letter nouns of Word.txt: at the start (the kept first guess
// and what it leaves), and after the first guess's marks, for the largest
// set of words they leave and for the median one. The figures of whole
// games over the list are guess_stats's.
//
// The dictionary is Word.txt in the project root (scripts/make-dictionary.sh),
// or SOSTAV_BENCH_DICTIONARY.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/source_tree.h"
#include "guess/advice.h"
#include "guess/opening.h"
#include "guess/word_list.h"

namespace {

const std::vector<std::string>& Words() {
  static const std::vector<std::string> words = [] {
    const char* path = std::getenv("SOSTAV_BENCH_DICTIONARY");
    DictionaryScan dictionary;
    if (!dictionary.Open(path != nullptr ? path : SourceTreePath("Word.txt")))
      throw std::runtime_error("cannot open the dictionary");
    return guess::ReadWordList(dictionary, false).words;
  }();
  return words;
}

/// The first guess's clue for each of its parts, the largest part first.
std::vector<guess::Clue> FirstClues() {
  const auto& words = Words();
  const auto opening = guess::KeptOpening(words, words.size(), false);
  if (!opening) throw std::runtime_error("no first guess kept for this list");
  std::vector<int> sizes(guess::kMarksCodes);
  for (const auto& word : words) ++sizes[guess::MarksOf(*opening, word)];
  std::vector<guess::Clue> clues;
  for (int code = 0; code < guess::kAllInPlace; ++code) {
    if (sizes[code] > 0) clues.push_back({*opening, guess::Decode(static_cast<guess::MarksCode>(code))});
  }
  std::sort(clues.begin(), clues.end(), [&](const guess::Clue& a, const guess::Clue& b) {
    return sizes[guess::Encode(a.marks)] > sizes[guess::Encode(b.marks)];
  });
  return clues;
}

void Advise(benchmark::State& state, const std::vector<guess::Clue>& clues) {
  guess::Advice advice;
  for (auto _ : state) {
    advice = guess::Advise(Words(), {}, clues, false);
    benchmark::DoNotOptimize(advice.guess.data());
  }
  state.counters["candidates"] = static_cast<double>(advice.candidates.size());
}

void AtTheStart(benchmark::State& state) { Advise(state, {}); }

void AfterTheLargestPart(benchmark::State& state) { Advise(state, {FirstClues().front()}); }

void AfterTheMedianPart(benchmark::State& state) {
  const auto clues = FirstClues();
  Advise(state, {clues[clues.size() / 2]});
}

BENCHMARK(AtTheStart)->Unit(benchmark::kMillisecond);
BENCHMARK(AfterTheLargestPart)->Unit(benchmark::kMillisecond);
BENCHMARK(AfterTheMedianPart)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
