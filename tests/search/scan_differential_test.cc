// The scan must report exactly what the plain word-by-word search reports,
// for any bytes: random dictionaries over small alphabets make composable
// words, repeated letters and every kind of boundary common.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "scan_fixture.h"

namespace {

struct Shape {
  const char* name;
  std::string alphabet;  // letters of words and source words
  std::size_t dictionaryBytes;
  std::size_t maxWordLength;
  std::size_t maxSourceLength;
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

const std::string kWhitespace = " \t\n\v\f\r";

std::string RandomDictionary(std::mt19937& rng, const Shape& shape) {
  std::string data;
  std::uniform_int_distribution<std::size_t> letter(0, shape.alphabet.size() - 1);
  std::uniform_int_distribution<std::size_t> space(0, kWhitespace.size() - 1);
  std::uniform_int_distribution<std::size_t> length(1, shape.maxWordLength);
  std::uniform_int_distribution<int> percent(0, 99);
  while (data.size() < shape.dictionaryBytes) {
    // Mostly short words, sometimes one past the word buffer.
    const std::size_t n = percent(rng) < 2 ? 240 + percent(rng) % 30 : length(rng);
    for (std::size_t i = 0; i < n; ++i) data.push_back(shape.alphabet[letter(rng)]);
    const int gap = 1 + percent(rng) % 3 * (percent(rng) < 10);
    for (int i = 0; i < gap; ++i) data.push_back(kWhitespace[space(rng)]);
  }
  // Half of the dictionaries end in the middle of a word.
  if (percent(rng) < 50) {
    while (!data.empty() && kWhitespace.find(data.back()) != std::string::npos) data.pop_back();
  }
  return data;
}

std::string RandomWord(std::mt19937& rng, const Shape& shape) {
  std::uniform_int_distribution<std::size_t> letter(0, shape.alphabet.size() - 1);
  std::uniform_int_distribution<std::size_t> length(0, shape.maxSourceLength);
  std::string word(length(rng), '\0');
  for (char& c : word) c = shape.alphabet[letter(rng)];
  return word;
}

void ExpectSameReports(const ScanRecord& fast, const ScanRecord& literal, const std::string& context) {
  EXPECT_EQ(fast.found, literal.found) << context;
  EXPECT_EQ(fast.progress, literal.progress) << context;
  EXPECT_EQ(fast.result.found, literal.result.found) << context;
  EXPECT_EQ(fast.result.wordsRead, literal.result.wordsRead) << context;
  EXPECT_EQ(fast.result.error, literal.result.error) << context;
}

class ScanDifferentialTest : public ::testing::TestWithParam<Shape> {};

TEST_P(ScanDifferentialTest, MatchesTheLiteralSearch) {
  const Shape& shape = GetParam();
  const std::int32_t periods[] = {1, 2, 3, 7, 300, 0, -5};
  for (unsigned seed = 1; seed <= 40; ++seed) {
    std::mt19937 rng(seed);
    const std::string dictionary = RandomDictionary(rng, shape);
    const std::string word = RandomWord(rng, shape);
    const std::int32_t period = periods[seed % std::size(periods)];
    const std::string context = std::string(shape.name) + " seed " + std::to_string(seed);
    ExpectSameReports(RunScan(dictionary, word, period), RunLiteralScan(dictionary, word, period), context);
    if (::testing::Test::HasFailure()) return;
  }
}

TEST_P(ScanDifferentialTest, MatchesTheLiteralSearchWhenReadingFails) {
  const Shape& shape = GetParam();
  for (unsigned seed = 1; seed <= 20; ++seed) {
    std::mt19937 rng(seed * 7919);
    const std::string dictionary = RandomDictionary(rng, shape);
    const std::string word = RandomWord(rng, shape);
    const SourceOptions failing{.failAt =
                                    std::uniform_int_distribution<std::uint64_t>(0, dictionary.size())(rng)};
    const std::string context = std::string(shape.name) + " seed " + std::to_string(seed) + " failing at " +
                                std::to_string(*failing.failAt);
    ExpectSameReports(RunScan(dictionary, word, 1, failing), RunLiteralScan(dictionary, word, 1, failing),
                      context);
    if (::testing::Test::HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(RandomDictionaries, ScanDifferentialTest,
                         ::testing::Values(Shape{"three capitals", "\xC0\xC1\xC2", 4000, 6, 8},
                                           Shape{"letters, digits and high bytes",
                                                 "AB\xC0\xFF\x80"
                                                 "1\xA8",
                                                 20000, 12, 20},
                                           Shape{"with zero bytes", std::string("AB\0\xC0", 4), 4000, 6, 8},
                                           Shape{"long source words", "\xC0\xC1\xC2\xC3", 20000, 40, 300},
                                           Shape{"larger than a read buffer", "\xCA\xCE\xD2\xC0", 1 << 20, 9,
                                                 12}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
