// The fast scan must report exactly what the word-by-word search reports,
// whatever the kernel, the read size, the number of threads and where the
// boundaries of reads and units fall: random dictionaries with tiny reads and
// units put those boundaries inside words of every length.
#include "search/scan/scan_driver.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "base/cp1251.h"
#include "scan_fixture.h"
#include "search/scan/plain_scan.h"
#include "search/utf8_word_matcher.h"
#include "search/word_matcher.h"

namespace {

using scan::KernelChoice;
using scan::ScanOptions;

struct Kernel {
  const char* name;
  KernelChoice choice;
  bool (*supported)();
};

struct Reading {
  const char* name;
  ScanOptions options;
};

// Test names and failure messages show the names, not the bytes.
void PrintTo(const Kernel& kernel, std::ostream* out) { *out << kernel.name; }
void PrintTo(const Reading& reading, std::ostream* out) { *out << reading.name; }

/// Everything a scan reported, progress and words in the order they came.
struct Events {
  std::vector<std::string> log;  // "progress N" or "found WORD"
  ScanResult result;

  ProgressHandler OnProgress() {
    return [this](std::uint64_t position) { log.push_back("progress " + std::to_string(position)); };
  }
  FoundHandler OnFound() {
    return [this](std::string_view word) { log.push_back("found " + std::string(word)); };
  }
};

ScanOptions Options(std::size_t readSize, unsigned threads, std::size_t unitSize = 4096) {
  ScanOptions options;
  options.readSize = readSize;
  options.threads = threads;
  options.unitSize = unitSize;
  options.parallelFrom = 0;
  return options;
}

const Kernel kKernels[] = {
    {"portable", KernelChoice::kPortable, [] { return true; }},
    {"avx2", KernelChoice::kAvx2, scan::Avx2Supported},
    {"avx512", KernelChoice::kAvx512, scan::Avx512Supported},
};

const Reading kReadings[] = {
    {"one_thread_reads_of_1_byte", Options(1, 1)},
    {"one_thread_reads_of_100_bytes", Options(100, 1)},
    {"one_thread_reads_of_128_KiB", Options(128 * 1024, 1)},
    {"two_threads_units_of_64_bytes", Options(50, 2, 64)},
    {"two_threads_units_of_320_bytes", Options(128, 2, 320)},
    {"three_threads_units_of_4_KiB", Options(1000, 3, 4096)},
};

const std::string kWhitespace = " \t\n\v\f\r";

/// Words of `tokens` (each a letter, or a few bytes of one), mostly short,
/// some around the longest composable word and some far longer than a unit.
std::string RandomDictionary(std::mt19937& rng, const std::vector<std::string>& tokens, std::size_t bytes,
                             std::size_t longWord) {
  std::uniform_int_distribution<std::size_t> token(0, tokens.size() - 1);
  std::uniform_int_distribution<std::size_t> space(0, kWhitespace.size() - 1);
  std::uniform_int_distribution<int> percent(0, 99);
  std::string data;
  while (data.size() < bytes) {
    const int kind = percent(rng);
    const std::size_t length = kind < 3   ? longWord - 3 + percent(rng) % 7  // around the limit
                               : kind < 4 ? 2000 + percent(rng) * 30         // longer than units and reads
                                          : 1 + percent(rng) % 9;
    std::string word;
    while (word.size() < length) word += tokens[token(rng)];
    data += word;
    const int gap = percent(rng) < 10 ? 1 + percent(rng) % 4 : 1;
    for (int i = 0; i < gap; ++i) data.push_back(kWhitespace[space(rng)]);
  }
  // Half of the dictionaries end in the middle of a word.
  if (percent(rng) < 50) {
    while (!data.empty() && kWhitespace.find(data.back()) != std::string::npos) data.pop_back();
  }
  return data;
}

SourceOptions RandomSourceOptions(std::mt19937& rng, std::size_t size) {
  std::uniform_int_distribution<int> percent(0, 99);
  SourceOptions options;
  if (percent(rng) < 30) options.failAt = std::uniform_int_distribution<std::uint64_t>(0, size)(rng);
  if (percent(rng) < 20) options.sizeKnown = false;  // read like a pipe
  return options;
}

template <class Matcher>
Events RunFast(const std::string& data, const Matcher& matcher, std::size_t maxWordBytes, std::int32_t period,
               const SourceOptions& sourceOptions, ScanOptions options, KernelChoice kernel,
               std::uint64_t start = 0) {
  Events events;
  auto source = MakeSource(data, sourceOptions);
  const scan::BlockScanner scanner(matcher, maxWordBytes, kernel);
  options.start = start;
  events.result =
      scan::ScanDictionary(*source, scanner, period, events.OnProgress(), events.OnFound(), options);
  return events;
}

template <class Matcher>
Events RunPlain(const std::string& data, const Matcher& matcher, std::size_t maxWordBytes,
                std::int32_t period, const SourceOptions& sourceOptions, std::uint64_t start) {
  Events events;
  auto source = MakeSource(data, sourceOptions);
  events.result =
      scan::PlainScan(*source, matcher, maxWordBytes, start, period, events.OnProgress(), events.OnFound());
  return events;
}

Events RunLiteral(const std::string& data, std::string_view word, std::int32_t period,
                  const SourceOptions& sourceOptions) {
  Events events;
  auto source = MakeSource(data, sourceOptions);
  events.result = LiteralScan(*source, word, period, events.OnProgress(), events.OnFound());
  return events;
}

void ExpectSameReports(const Events& fast, const Events& reference, const std::string& context) {
  EXPECT_EQ(fast.log, reference.log) << context;
  EXPECT_EQ(fast.result.found, reference.result.found) << context;
  EXPECT_EQ(fast.result.wordsRead, reference.result.wordsRead) << context;
  EXPECT_EQ(fast.result.error, reference.result.error) << context;
}

const std::int32_t kPeriods[] = {1, 3, 300, 0, -7, INT32_MIN, 64};

class ScanDriverTest : public ::testing::TestWithParam<std::tuple<Kernel, Reading>> {
 protected:
  void SetUp() override {
    if (!kernel().supported()) GTEST_SKIP() << kernel().name << " is not supported here";
  }
  const Kernel& kernel() const { return std::get<0>(GetParam()); }
  const ScanOptions& options() const { return std::get<1>(GetParam()).options; }
};

TEST_P(ScanDriverTest, Cp1251WordsAsTheLiteralSearchFindsThem) {
  // Capitals with repeats, a Latin letter, a high byte, the zero byte.
  const std::vector<std::string> tokens = {"\xC0", "\xC1", "\xC2", "\xC3", "A", "\xFF", std::string(1, '\0')};
  for (unsigned seed = 1; seed <= 12; ++seed) {
    std::mt19937 rng(seed);
    const std::string data = RandomDictionary(rng, tokens, 3000 + seed * 500, MAX_WORD_LENGTH);
    std::string word;
    const std::size_t length = seed % 4 == 0 ? MAX_WORD_LENGTH : seed % 12;
    for (std::size_t i = 0; i < length; ++i) word += tokens[rng() % (tokens.size() - 1)];
    const std::int32_t period = kPeriods[seed % std::size(kPeriods)];
    const SourceOptions sourceOptions = RandomSourceOptions(rng, data.size());

    const WordMatcher matcher(word);
    ExpectSameReports(
        RunFast(data, matcher, MAX_WORD_LENGTH, period, sourceOptions, options(), kernel().choice),
        RunLiteral(data, word, period, sourceOptions), "seed " + std::to_string(seed));
    if (HasFailure()) return;
  }
}

TEST_P(ScanDriverTest, Utf8WordsAsThePlainSearchFindsThem) {
  // Two- and three-byte letters of Windows-1251, a character it lacks, a
  // lone lead byte, and a byte-order mark in the middle of the data.
  const std::vector<std::string> tokens = {"А", "Б", "Ё", "€", "A", "中", "\xD0", "\xEF\xBB\xBF"};
  for (unsigned seed = 1; seed <= 12; ++seed) {
    std::mt19937 rng(seed * 31);
    const bool byteOrderMark = seed % 2 == 0;
    const std::string data = (byteOrderMark ? "\xEF\xBB\xBF" : "") +
                             RandomDictionary(rng, tokens, 3000 + seed * 500, Utf8WordMatcher::kMaxWordBytes);
    std::string word;
    for (std::size_t i = 0, n = seed % 3 == 0 ? MAX_WORD_LENGTH : seed % 10; i < n; ++i) {
      word += "\xC0\xC1\xA8\x88"[rng() % 4];  // А Б Ё €
    }
    const std::int32_t period = kPeriods[seed % std::size(kPeriods)];
    const SourceOptions sourceOptions = RandomSourceOptions(rng, data.size());
    const std::uint64_t start = byteOrderMark ? 3 : 0;

    const Utf8WordMatcher matcher(word);
    const std::size_t maxBytes = Utf8WordMatcher::kMaxWordBytes;
    ExpectSameReports(
        RunFast(data, matcher, maxBytes, period, sourceOptions, options(), kernel().choice, start),
        RunPlain(data, matcher, maxBytes, period, sourceOptions, start), "seed " + std::to_string(seed));
    if (HasFailure()) return;
  }
}

TEST_P(ScanDriverTest, OneWordLongerThanManyUnitsIsCountedOnce) {
  for (const std::string& data :
       {std::string(50000, '\xC0'), " " + std::string(50000, '\xC0') + " \xC0\r\n"}) {
    const WordMatcher matcher("\xC0");
    ExpectSameReports(RunFast(data, matcher, 1, 1, {}, options(), kernel().choice),
                      RunLiteral(data, "\xC0", 1, {}), "size " + std::to_string(data.size()));
  }
}

INSTANTIATE_TEST_SUITE_P(KernelsAndReadings, ScanDriverTest,
                         ::testing::Combine(::testing::ValuesIn(kKernels), ::testing::ValuesIn(kReadings)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

}  // namespace
