// The Эрудит engine on mid-game positions of self-played games: every move
// of a position and a rack, with the nouns of Word.txt and with the fuller
// Word-all.txt; and the lexicon's construction from each.
//
// The games are played here, best move first, from one seed, with the
// 104 tiles and 2 stars of the Russian edition; the positions are those
// after moves 6 to 13, with the racks drawn, and again with letters turned
// into stars until each rack holds two (the hardest racks: a set has two
// or three). Each call's time is kept, and its median and maximum
// over the positions are reported beside the mean.
//
// The dictionaries are in the project root (scripts/make-dictionary.sh).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "bench/source_tree.h"
#include "erudit/lexicon.h"
#include "erudit/move_generator.h"
#include "erudit/position.h"
#include "search/dictionary_scan.h"
#include "testing/memory_reader.h"

namespace {

erudit::Lexicon ReadLexicon(const std::string& data) {
  DictionaryScan dictionary;
  dictionary.Open(std::make_unique<MemoryReader>(data));
  ScanResult scan;
  return erudit::ReadLexicon(dictionary, false, scan);
}

/// The tiles of the Russian edition of the international game, and 2 stars.
std::string Bag() {
  const std::pair<const char*, int> counts[] = {
      {"А", 8}, {"Б", 2}, {"В", 4}, {"Г", 2}, {"Д", 4}, {"Е", 8}, {"Ё", 1},  {"Ж", 1}, {"З", 2},
      {"И", 5}, {"Й", 1}, {"К", 4}, {"Л", 4}, {"М", 3}, {"Н", 5}, {"О", 10}, {"П", 4}, {"Р", 5},
      {"С", 5}, {"Т", 5}, {"У", 4}, {"Ф", 1}, {"Х", 1}, {"Ц", 1}, {"Ч", 1},  {"Ш", 1}, {"Щ", 1},
      {"Ъ", 1}, {"Ы", 2}, {"Ь", 2}, {"Э", 1}, {"Ю", 1}, {"Я", 2}, {"*", 2}};
  std::string bag;
  for (const auto& [letter, count] : counts)
    bag.append(static_cast<std::size_t>(count), cp1251::FromUtf8(letter)[0]);
  return bag;
}

struct Sample {
  erudit::Board board;
  erudit::Rack rack;
};

/// Positions after moves 6 to 13 of games where each player takes the best move.
std::vector<Sample> MidGamePositions(const erudit::Lexicon& lexicon, const erudit::Rules& rules) {
  std::mt19937 random(31);
  std::vector<Sample> samples;
  for (int game = 0; game < 6; ++game) {
    std::string bag = Bag();
    std::shuffle(bag.begin(), bag.end(), random);
    std::string racks[2];
    erudit::Position position(erudit::Board{}, lexicon, rules);
    for (int move = 0; move < 14; ++move) {
      std::string& tiles = racks[move % 2];
      while (tiles.size() < erudit::kRackSize && !bag.empty()) {
        tiles += bag.back();
        bag.pop_back();
      }
      std::string error;
      const erudit::Rack rack = *erudit::ParseRack(tiles, error);
      if (move >= 6) samples.push_back({position.board(), rack});
      const auto moves = erudit::GenerateMoves(position, rack);
      if (moves.empty()) {
        tiles.clear();  // a player who cannot move changes all tiles
        continue;
      }
      for (int i = 0; i < moves[0].placedCount; ++i) {
        const erudit::Tile& tile = moves[0].placed[static_cast<std::size_t>(i)].tile;
        tiles.erase(tiles.find(tile.star ? '*' : tile.letter), 1);
      }
      position.Play(moves[0]);
    }
  }
  return samples;
}

/// Every move of each position in turn, one position a call.
void AllMoves(benchmark::State& state, const char* dictionaryName, int stars) {
  const erudit::Lexicon lexicon = ReadLexicon(ReadWholeFile(SourceTreePath(dictionaryName)));
  const erudit::Rules rules;
  std::vector<Sample> samples = MidGamePositions(lexicon, rules);
  for (Sample& sample : samples) {
    // Stars in place of letters up to `stars`, the hardest racks.
    while (sample.rack.stars < stars) {
      const auto letter =
          std::find_if(sample.rack.counts.begin(), sample.rack.counts.end(), [](int c) { return c > 0; });
      if (letter == sample.rack.counts.end()) break;
      --*letter;
      ++sample.rack.stars;
    }
  }
  std::vector<erudit::Position> positions;
  for (const Sample& sample : samples) positions.emplace_back(sample.board, lexicon, rules);
  std::vector<double> seconds;
  std::size_t next = 0, moves = 0;
  for (auto _ : state) {
    const std::size_t at = next++ % positions.size();
    const auto start = std::chrono::steady_clock::now();
    const auto found = erudit::GenerateMoves(positions[at], samples[at].rack);
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    moves += found.size();
    benchmark::DoNotOptimize(found.data());
  }
  std::sort(seconds.begin(), seconds.end());
  state.counters["median_ms"] = seconds[seconds.size() / 2] * 1e3;
  state.counters["max_ms"] = seconds.back() * 1e3;
  state.counters["moves"] = static_cast<double>(moves) / static_cast<double>(seconds.size());
  state.counters["positions"] = static_cast<double>(positions.size());
}

/// The lexicon from a dictionary in memory: the scan and the DAWG.
void BuildLexicon(benchmark::State& state, const char* dictionaryName) {
  const std::string data = ReadWholeFile(SourceTreePath(dictionaryName));
  std::size_t nodes = 0, words = 0;
  for (auto _ : state) {
    const erudit::Lexicon lexicon = ReadLexicon(data);
    nodes = lexicon.NodeCount();
    words = lexicon.WordCount();
    benchmark::DoNotOptimize(nodes);
  }
  state.counters["words"] = static_cast<double>(words);
  state.counters["nodes"] = static_cast<double>(nodes);
}

BENCHMARK_CAPTURE(AllMoves, word_txt, "Word.txt", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AllMoves, word_txt_two_stars, "Word.txt", 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AllMoves, word_all_txt, "Word-all.txt", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AllMoves, word_all_txt_two_stars, "Word-all.txt", 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildLexicon, word_txt, "Word.txt")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildLexicon, word_all_txt, "Word-all.txt")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
