// Throughput of the scan's parts on a dictionary in memory (bytes per
// second): each block kernel alone, the word test, and the whole scan with
// one and two threads, beside the literal search.
//
// The dictionary is bench/data/ru-forms-cp1251.txt (bench/prepare-data.sh),
// or the file named by SOSTAV_BENCH_DICTIONARY; without either, random
// capitalised Cyrillic words.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "base/cp1251_literal.h"
#include "bench/source_tree.h"
#include "search/byte_reader.h"
#include "search/dictionary_scan.h"
#include "search/scan/block_scanner.h"
#include "search/scan/scan_driver.h"
#include "search/scan/stretch_result.h"
#include "search/search_sink.h"
#include "search/word_matcher.h"
#include "testing/literal_scan.h"
#include "testing/memory_reader.h"

namespace {

const std::string kSource(std::string_view("ПЕРПЕНДИКУЛЯРНОСТЬ"_cp1251));

std::string RandomWords(std::size_t bytes) {
  std::mt19937 rng(1);
  std::uniform_int_distribution<int> letter(0xC0, 0xDF);
  std::uniform_int_distribution<int> length(2, 14);
  std::string data;
  while (data.size() < bytes) {
    for (int n = length(rng); n > 0; --n) data.push_back(static_cast<char>(letter(rng)));
    data += "\r\n";
  }
  return data;
}

/// About 16 MB of dictionary.
const std::string& Dictionary() {
  static const std::string data = [] {
    const char* path = std::getenv("SOSTAV_BENCH_DICTIONARY");
    std::ifstream file(path != nullptr ? path : SourceTreePath("bench/data/ru-forms-cp1251.txt"),
                       std::ios::binary);
    std::ostringstream text;
    if (file) text << file.rdbuf();
    return text.str().empty() ? RandomWords(16 << 20) : text.str();
  }();
  return data;
}

void SetBytes(benchmark::State& state, std::size_t bytes) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

/// One kernel over the whole dictionary in 128 KiB calls, as the scan makes
/// them; with blanks, the kernel counts the bytes only a blank stands for.
void Kernel(benchmark::State& state, scan::KernelChoice choice, bool (*supported)(), int blanks) {
  if (!supported()) {
    state.SkipWithError("not supported on this machine");
    return;
  }
  const std::string& data = Dictionary();
  const WordMatcher matcher(kSource, {.blanks = blanks});
  const scan::BlockScanner scanner(matcher, choice);
  const std::size_t blocks = data.size() / 64;
  const std::size_t perCall = 128 * 1024 / 64;
  scan::StretchResult out;
  for (auto _ : state) {
    out.Reset(true);
    scan::BlockCarry carry;
    for (std::size_t block = 0; block < blocks; block += perCall) {
      const std::size_t count = std::min(perCall, blocks - block);
      scanner.Scan(data.data() + 64 * block, 64 * block, count, carry, out);
      out.Reset(true);
    }
    benchmark::DoNotOptimize(out.words());
  }
  SetBytes(state, 64 * blocks);
}
BENCHMARK_CAPTURE(
    Kernel, portable, scan::KernelChoice::kPortable, [] { return true; }, 0);
BENCHMARK_CAPTURE(Kernel, avx2, scan::KernelChoice::kAvx2, scan::Avx2Supported, 0);
BENCHMARK_CAPTURE(Kernel, avx512, scan::KernelChoice::kAvx512, scan::Avx512Supported, 0);
BENCHMARK_CAPTURE(
    Kernel, portable_one_blank, scan::KernelChoice::kPortable, [] { return true; }, 1);
BENCHMARK_CAPTURE(Kernel, avx2_one_blank, scan::KernelChoice::kAvx2, scan::Avx2Supported, 1);
BENCHMARK_CAPTURE(Kernel, avx512_one_blank, scan::KernelChoice::kAvx512, scan::Avx512Supported, 1);
BENCHMARK_CAPTURE(Kernel, avx512_two_blanks, scan::KernelChoice::kAvx512, scan::Avx512Supported, 2);

/// The exact test of one word that passed the prefilter.
void WordTest(benchmark::State& state) {
  const WordMatcher matcher(kSource);
  const std::string words[] = {"ПЕНСНЕ"_cp1251.data(), "ДУРЬ"_cp1251.data(), "ПЕРПЕНДИКУЛЯР"_cp1251.data(),
                               "ППП"_cp1251.data()};
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(matcher.Matches(words[i++ % std::size(words)]));
}
BENCHMARK(WordTest);

/// The whole scan from memory, with progress every 300 words.
void Scan(benchmark::State& state) {
  const std::string& data = Dictionary();
  scan::ScanOptions options;
  options.threads = static_cast<unsigned>(state.range(0));
  options.parallelFrom = 0;
  std::int64_t found = 0;
  for (auto _ : state) {
    DictionaryScan scan;
    scan.Tune(options);
    scan.Open(std::make_unique<MemoryReader>(data), TextEncoding::Cp1251);
    CallbackSink sink([&](const FoundWord&) { ++found; },
                      [](std::uint64_t position) { benchmark::DoNotOptimize(position); });
    const ScanResult result = scan.Run({.word = kSource, .progressPeriod = 300}, sink);
    benchmark::DoNotOptimize(result.found);
  }
  SetBytes(state, data.size());
}
BENCHMARK(Scan)->Arg(1)->Arg(2)->UseRealTime();

/// The literal search on the first MiB: copy, qsort and strchr per word.
void Literal(benchmark::State& state) {
  const std::string data = Dictionary().substr(0, 1 << 20);
  for (auto _ : state) {
    MemoryReader source(data);
    const ScanResult result = LiteralScan(
        source, kSource, 300, [](std::uint64_t) {}, [](const FoundWord&) {});
    benchmark::DoNotOptimize(result.found);
  }
  SetBytes(state, data.size());
}
BENCHMARK(Literal);

}  // namespace

BENCHMARK_MAIN();
