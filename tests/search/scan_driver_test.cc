// The search must report exactly what the word-by-word search reports,
// whatever the kernel, the read size, the number of threads, where the
// boundaries of reads and stretches fall, and however reading fails: random
// dictionaries with tiny reads and stretches put those boundaries inside
// words of every length.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "kernel_list.h"
#include "search/letter_matching.h"
#include "search/scan/kernels.h"
#include "search/utf8_word_matcher.h"
#include "testing/scan_harness.h"

namespace {

using harness::Failure;
using harness::ReaderSpec;
using kernel_list::Kernel;
using kernel_list::kKernels;
using scan::ScanOptions;

struct Reading {
  const char* name;
  ScanOptions options;
  bool mapped = false;  ///< a file on disk, mapped in windows; else memory read
};

// Test names and failure messages show the names, not the bytes.
void PrintTo(const Reading& reading, std::ostream* out) { *out << reading.name; }

ScanOptions Options(std::size_t readSize, unsigned threads, std::size_t stretchSize = 4096) {
  ScanOptions options;
  options.readSize = readSize;
  options.threads = threads;
  options.stretchSize = stretchSize;
  options.parallelFrom = 0;
  return options;
}

/// A file mapped in windows of `windowSize` bytes and scanned in pieces of
/// the read size in whole blocks (at least one).
ScanOptions Mapped(std::size_t readSize, unsigned threads, std::size_t stretchSize, std::size_t windowSize) {
  ScanOptions options = Options(readSize, threads, stretchSize);
  options.mapWindowSize = windowSize;
  options.mapFrom = 0;
  return options;
}

const Reading kReadings[] = {
    {"one_thread_reads_of_1_byte", Options(1, 1)},
    {"one_thread_reads_of_100_bytes", Options(100, 1)},
    {"one_thread_reads_of_128_KiB", Options(128 * 1024, 1)},
    {"two_threads_stretches_of_64_bytes", Options(50, 2, 64)},
    {"two_threads_stretches_of_320_bytes", Options(128, 2, 320)},
    {"three_threads_stretches_of_4_KiB", Options(1000, 3, 4096)},
    // Windows and pieces end inside words of every length, as reads do.
    {"mapped_one_thread_windows_of_64_bytes", Mapped(1, 1, 4096, 64), true},
    {"mapped_one_thread_windows_of_4_KiB_pieces_of_320", Mapped(333, 1, 4096, 4096), true},
    {"mapped_two_threads_stretches_of_320_bytes", Mapped(128, 2, 320, 1 << 20), true},
    {"mapped_three_threads_windows_of_640_bytes", Mapped(100, 3, 4096, 640), true},
};

/// A source that fails in one of the ways a disk or a pipe can, now and then.
ReaderSpec RandomSpec(std::mt19937& rng, std::size_t size) {
  std::uniform_int_distribution<int> percent(0, 99);
  ReaderSpec readerSpec;
  const int failure = percent(rng);
  readerSpec.failure = failure < 20   ? Failure::kError
                       : failure < 27 ? Failure::kErrorOnce
                       : failure < 32 ? Failure::kThrow
                       : failure < 35 ? Failure::kBadAlloc
                                      : Failure::kNone;
  readerSpec.failAt = std::uniform_int_distribution<std::uint64_t>(0, size)(rng);
  readerSpec.positional = percent(rng) >= 20;
  return readerSpec;
}

const std::int32_t kPeriods[] = {1, 3, 300, 0, -7, INT32_MIN, 64};

class ScanDriverTest : public ::testing::TestWithParam<std::tuple<Kernel, Reading>> {
 protected:
  void SetUp() override {
    if (!kernel().supported()) GTEST_SKIP() << kernel().name << " is not supported here";
  }
  const Kernel& kernel() const { return std::get<0>(GetParam()); }
  harness::Tuning tuning() const { return {std::get<1>(GetParam()).options, kernel().choice}; }
  bool mapped() const { return std::get<1>(GetParam()).mapped; }

  /// The search against the reference, over `data` served as `readerSpec` says
  /// (from a file on disk, which fails no read, when the reading maps one).
  void ExpectSameAsReference(const std::string& data, const std::string& word, std::int32_t period,
                             ReaderSpec readerSpec, std::optional<TextEncoding> encoding,
                             const std::string& context) {
    if (mapped()) readerSpec = {.inFile = true};
    const auto tested = harness::RunDictionaryScan(data, word, period, readerSpec, encoding, tuning());
    const auto reference = harness::RunReference(data, word, period, readerSpec, encoding);
    const auto whole = harness::RunReference(data, word, period, {}, encoding);
    EXPECT_EQ(harness::Difference(tested, reference, whole, readerSpec.failure), "") << context;
  }
};

TEST_P(ScanDriverTest, Cp1251WordsAsTheLiteralSearchFindsThem) {
  // Capitals with repeats, a Latin letter, a high byte, the zero byte.
  const std::vector<std::string> tokens = {"\xC0", "\xC1", "\xC2", "\xC3", "A", "\xFF", std::string(1, '\0')};
  for (unsigned seed = 1; seed <= 12; ++seed) {
    std::mt19937 rng(seed);
    const std::string data = harness::RandomDictionary(rng, tokens, 3000 + seed * 500, kMaxWordLength);
    std::string word;
    const std::size_t length = seed % 4 == 0 ? kMaxWordLength : seed % 12;
    for (std::size_t i = 0; i < length; ++i) word += tokens[rng() % (tokens.size() - 1)];
    const ReaderSpec readerSpec = RandomSpec(rng, data.size());
    ExpectSameAsReference(data, word, kPeriods[seed % std::size(kPeriods)], readerSpec, TextEncoding::Cp1251,
                          "seed " + std::to_string(seed));
    if (HasFailure()) return;
  }
}

TEST_P(ScanDriverTest, Utf8WordsAsThePlainSearchFindsThem) {
  // Two- and three-byte letters of Windows-1251, a character it lacks, a
  // lone lead byte, and a byte-order mark in the middle of the data.
  const std::vector<std::string> tokens = {"А", "Б", "Ё", "€", "A", "中", "\xD0", "\xEF\xBB\xBF"};
  for (unsigned seed = 1; seed <= 12; ++seed) {
    std::mt19937 rng(seed * 31);
    const std::string data =
        (seed % 2 == 0 ? "\xEF\xBB\xBF" : "") +
        harness::RandomDictionary(rng, tokens, 3000 + seed * 500, Utf8WordMatcher::kMaxWordBytes);
    std::string word;
    for (std::size_t i = 0, n = seed % 3 == 0 ? kMaxWordLength : seed % 10; i < n; ++i) {
      word += "\xC0\xC1\xA8\x88"[rng() % 4];  // А Б Ё €
    }
    const ReaderSpec readerSpec = RandomSpec(rng, data.size());
    ExpectSameAsReference(data, word, kPeriods[seed % std::size(kPeriods)], readerSpec, TextEncoding::Utf8,
                          "seed " + std::to_string(seed));
    if (HasFailure()) return;
  }
}

// A start of plain ASCII longer than an encoding piece: the encoding is told
// on the way, where the first non-ASCII byte stands, in any stretch.
TEST_P(ScanDriverTest, EncodingToldAfterAnAsciiStartAsFromTheStart) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    std::mt19937 rng(seed * 101);
    const bool utf8 = seed % 2 == 0;
    const std::vector<std::string> tokens = utf8 ? std::vector<std::string>{"A", "B", "А", "Б", "\xD0"}
                                                 : std::vector<std::string>{"A", "B", "\xC0", "\xC1", "\xD0"};
    std::string data =
        harness::RandomDictionary(rng, {"A", "B"}, 64 * 1024 * (1 + seed % 3) - 40 + rng() % 80, 251);
    data += harness::RandomDictionary(rng, tokens, 5000, utf8 ? Utf8WordMatcher::kMaxWordBytes : 251);
    const std::string word = std::string("AB") + (utf8 ? "\xC0\xC1" : "\xC0\xC1\xD0") + "AB";
    ReaderSpec readerSpec = RandomSpec(rng, data.size());
    // A read error in the piece that decides, for good or once.
    if (seed <= 2)
      readerSpec = {seed == 1 ? Failure::kError : Failure::kErrorOnce, data.size() - 3000, seed == 1};
    ExpectSameAsReference(data, word, kPeriods[seed % std::size(kPeriods)], readerSpec, std::nullopt,
                          "seed " + std::to_string(seed));
    if (HasFailure()) return;
  }
}

TEST_P(ScanDriverTest, OneWordLongerThanManyStretchesIsCountedOnce) {
  for (const std::string& data :
       {std::string(50000, '\xC0'), " " + std::string(50000, '\xC0') + " \xC0\r\n"}) {
    EXPECT_EQ(harness::Difference(harness::RunDictionaryScan(data, "\xC0", 1, {.inFile = mapped()},
                                                             TextEncoding::Cp1251, tuning()),
                                  harness::RunReference(data, "\xC0", 1, {}, TextEncoding::Cp1251)),
              "")
        << "size " << data.size();
  }
}

INSTANTIATE_TEST_SUITE_P(KernelsAndReadings, ScanDriverTest,
                         ::testing::Combine(::testing::ValuesIn(kKernels), ::testing::ValuesIn(kReadings)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

}  // namespace
