// The Балда engine on mid-game positions with the nouns of Word.txt: the
// whole search of a position's moves (the dictionary scan with one blank,
// then the chains), and the chain search alone over the scan's candidates;
// and the chains of fields made to make a plain trace walk without end
// (testing/balda_hostile_fields.h), which must stay within 50 ms at every
// size.
//
// The positions are bench/balda/*.txt; the dictionary is Word.txt in the
// project root (scripts/make-dictionary.sh), or SOSTAV_BENCH_DICTIONARY.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "balda/candidates.h"
#include "balda/position.h"
#include "bench/source_tree.h"
#include "search/byte_reader.h"
#include "search/dictionary_scan.h"
#include "testing/balda_hostile_fields.h"
#include "testing/memory_reader.h"

namespace {

const std::string& Dictionary() {
  static const std::string data = [] {
    const char* path = std::getenv("SOSTAV_BENCH_DICTIONARY");
    return ReadWholeFile(path != nullptr ? path : SourceTreePath("Word.txt"));
  }();
  return data;
}

balda::Position LoadPosition(const std::string& name) {
  std::string error;
  auto position = balda::ParsePosition(ReadWholeFile(SourceTreePath("bench/balda/" + name)), error);
  if (!position) throw std::runtime_error(name + ": " + error);
  return *position;
}

std::unique_ptr<DictionaryScan> OpenDictionary() {
  auto scan = std::make_unique<DictionaryScan>();
  scan->Open(std::make_unique<MemoryReader>(Dictionary()));
  return scan;
}

/// The scan of the dictionary in memory, then the chains.
void WholeSearch(benchmark::State& state, const std::string& name, bool diagonal) {
  const balda::Position position = LoadPosition(name);
  const auto scan = OpenDictionary();
  std::size_t moves = 0;
  for (auto _ : state) {
    const auto list = balda::FindMoves(*scan, position.field, position.played, {.diagonal = diagonal});
    moves = list.moves.size();
    benchmark::DoNotOptimize(moves);
  }
  state.counters["moves"] = static_cast<double>(moves);
}

/// The chains alone, over the candidates the scan found.
void ChainSearch(benchmark::State& state, const std::string& name, bool diagonal) {
  const balda::Position position = LoadPosition(name);
  const auto scan = OpenDictionary();
  const balda::Candidates candidates = balda::ScanCandidates(*scan, position.field, false);
  for (auto _ : state) {
    const auto moves =
        balda::MovesAmong(position.field, position.played, {.diagonal = diagonal}, candidates.words);
    benchmark::DoNotOptimize(moves.data());
  }
  state.counters["candidates"] = static_cast<double>(candidates.words.size());
}

/// The chains of one region of А and a word of А: range(0) rows, range(1)
/// letters more than the region holds, range(2) 1 with corner steps.
void HostileChains(benchmark::State& state) {
  const balda_testing::HostileField hostile =
      balda_testing::RegionOfOneLetter(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const balda::Rules rules{.diagonal = state.range(2) != 0};
  std::size_t moves = 0;
  for (auto _ : state) {
    moves = balda::MovesAmong(hostile.field, {}, rules, {hostile.word}).size();
    benchmark::DoNotOptimize(moves);
  }
  state.counters["moves"] = static_cast<double>(moves);
}

BENCHMARK(HostileChains)
    ->ArgNames({"size", "extra", "diagonal"})
    ->ArgsProduct({benchmark::CreateDenseRange(balda::kMinSize, balda::kMaxSize, 1), {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeSearch, mid_5x5, "mid-5x5.txt", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeSearch, mid_5x5_diagonal, "mid-5x5.txt", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeSearch, mid_7x7, "mid-7x7.txt", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChainSearch, mid_5x5, "mid-5x5.txt", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChainSearch, mid_7x7, "mid-7x7.txt", false)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
