// The search must report exactly what the plain word-by-word search reports,
// for any bytes: random dictionaries over small alphabets make composable
// words, repeated letters and every kind of boundary common. Progress and
// found words are compared as one log, so a progress call on the wrong side
// of a found word shows.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "testing/scan_harness.h"

namespace {

using harness::Failure;
using harness::ReaderSpec;

// One kind of random dictionary, and a source word drawn from the same alphabet.
struct Shape {
  const char* name;
  std::string alphabet;  // letters of words and source words
  // Target size passed to harness::RandomDictionary.
  std::size_t dictionaryBytes;
  // Inclusive upper bound on the source word's length, so the source word may be empty.
  std::size_t maxSourceLength;
};

// gtest prints the parameter by its name instead of its bytes.
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

// Each alphabet character becomes a one-byte token, a zero byte included.
std::vector<std::string> Tokens(const std::string& alphabet) {
  std::vector<std::string> tokens;
  for (char c : alphabet) tokens.emplace_back(1, c);
  return tokens;
}

std::string RandomWord(std::mt19937& rng, const Shape& shape) {
  std::uniform_int_distribution<std::size_t> letter(0, shape.alphabet.size() - 1);
  std::uniform_int_distribution<std::size_t> length(0, shape.maxSourceLength);
  // The length is drawn from 0 to maxSourceLength inclusive, then each byte is drawn from the
  // alphabet.
  std::string word(length(rng), '\0');
  for (char& c : word) c = shape.alphabet[letter(rng)];
  return word;
}

class ScanDifferentialTest : public ::testing::TestWithParam<Shape> {};

TEST_P(ScanDifferentialTest, MatchesTheLiteralSearch) {
  const Shape& shape = GetParam();
  // Cycled by seed % 7, so the forty seeds try each period, including zero and a negative one,
  // several times.
  const std::int32_t periods[] = {1, 2, 3, 7, 300, 0, -5};
  for (unsigned seed = 1; seed <= 40; ++seed) {
    std::mt19937 rng(seed);
    const std::string dictionary =
        harness::RandomDictionary(rng, Tokens(shape.alphabet), shape.dictionaryBytes, 251);
    const std::string word = RandomWord(rng, shape);
    const std::int32_t period = periods[seed % std::size(periods)];
    // An empty string from Difference means the scan's log matches the reference's.
    EXPECT_EQ(harness::Difference(harness::RunDictionaryScan(dictionary, word, period),
                                  harness::RunReference(dictionary, word, period)),
              "")
        << shape.name << " seed " << seed;
    // Stops at the first failing seed so one fault doesn't produce forty reports.
    if (HasFailure()) return;
  }
}

TEST_P(ScanDifferentialTest, MatchesTheLiteralSearchWhenReadingFails) {
  const Shape& shape = GetParam();
  for (unsigned seed = 1; seed <= 20; ++seed) {
    // Multiplying by 7919 gives seeds other than those of the first test, so its dictionaries
    // differ.
    std::mt19937 rng(seed * 7919);
    const std::string dictionary =
        harness::RandomDictionary(rng, Tokens(shape.alphabet), shape.dictionaryBytes, 251);
    const std::string word = RandomWord(rng, shape);
    // The failure point may fall anywhere from 0 to the dictionary's full size, both ends
    // included; the third field is set for two seeds in every three.
    const ReaderSpec failing{Failure::kError,
                             std::uniform_int_distribution<std::uint64_t>(0, dictionary.size())(rng),
                             seed % 3 != 0};
    EXPECT_EQ(harness::Difference(harness::RunDictionaryScan(dictionary, word, 1, failing),
                                  harness::RunReference(dictionary, word, 1, failing)),
              "")
        << shape.name << " seed " << seed << " failing at " << failing.failAt;
    if (HasFailure()) return;
  }
}

// std::string("AB\0\xC0", 4) is given its length so the zero byte stays in the alphabet.
INSTANTIATE_TEST_SUITE_P(
    RandomDictionaries, ScanDifferentialTest,
    ::testing::Values(Shape{"three capitals", "\xC0\xC1\xC2", 4000, 8},
                      Shape{"letters, digits and high bytes",
                            "AB\xC0\xFF\x80"
                            "1\xA8",
                            20000, 20},
                      Shape{"with zero bytes", std::string("AB\0\xC0", 4), 4000, 8},
                      Shape{"long source words", "\xC0\xC1\xC2\xC3", 20000, 300},
                      Shape{"larger than a read buffer", "\xCA\xCE\xD2\xC0", 1 << 20, 12},
                      Shape{"ASCII only, larger than an encoding piece", "ABCD", 200'000, 12}),
    [](const auto& info) {
      // gtest allows only letters, digits and underscores in parameter names, so every other
      // character becomes an underscore.
      std::string name = info.param.name;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

}  // namespace
