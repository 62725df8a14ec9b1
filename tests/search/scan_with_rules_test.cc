// The fast scan under other rules (blanks, case, Ё) finds exactly the words
// the obvious reference accepts, with every kernel and reading, in both
// encodings: blanks and folding widen the prefilter's letters and the
// longest word it lets through. Then the same on a real dictionary.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "kernel_list.h"
#include "rules_reference.h"
#include "search/byte_reader.h"
#include "search/dictionary_scan.h"
#include "search/scan/scan_driver.h"
#include "search/search_sink.h"
#include "search/word_matcher.h"
#include "testing/dictionaries.h"
#include "testing/scan_harness.h"

namespace {

using kernel_list::Kernel;
using kernel_list::kKernels;

// Picked by seed % 5, so seeds 1 to 10 try each rule set twice.
const MatchRules kRulesTried[] = {
    {.blanks = 1},
    {.blanks = 2},
    {.yoAsYe = true},
    {.ignoreCase = true},
    {.blanks = 1, .ignoreCase = true, .yoAsYe = true},
};

// Gives the rules in short text for failure messages, e.g. "blanks 1 -i --yo".
std::string Describe(const MatchRules& rules) {
  return "blanks " + std::to_string(rules.blanks) + (rules.ignoreCase ? " -i" : "") +
         (rules.yoAsYe ? " --yo" : "");
}

// Splitting with >> treats space, \r, \n and \t alike as separators and never yields an empty
// word.
std::vector<std::string> SplitWords(const std::string& data) {
  std::vector<std::string> words;
  std::istringstream in(data);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

/// Random words of `tokens`, mostly short, some of `longWord` bytes up to four more.
std::string RandomDictionary(std::mt19937& rng, const std::vector<std::string>& tokens, std::size_t bytes,
                             std::size_t longWord) {
  std::string data;
  while (data.size() < bytes) {
    const std::size_t length = rng() % 20 == 0 ? longWord + rng() % 5 : 1 + rng() % 8;
    std::string word;
    while (word.size() < length) word += tokens[rng() % tokens.size()];
    data += word;
    data += " \r\n\t"[rng() % 4];
  }
  return data;
}

// Each kernel runs with one and with two threads.
class ScanWithRulesTest : public ::testing::TestWithParam<std::tuple<Kernel, unsigned>> {
 protected:
  void SetUp() override {
    if (!kernel().supported()) GTEST_SKIP() << kernel().name << " is not supported here";
  }
  const Kernel& kernel() const { return std::get<0>(GetParam()); }
  // Reads of 100 bytes and stretches of 320 put read and stretch boundaries inside the
  // dictionary's words.
  harness::Tuning tuning() const {
    scan::ScanOptions options;
    options.threads = std::get<1>(GetParam());
    options.readSize = 100;
    options.stretchSize = 320;
    options.parallelFrom = 0;
    return {options, kernel().choice};
  }
};

TEST_P(ScanWithRulesTest, FindsWhatTheReferenceAccepts) {
  // Capitals, small letters, Ё ё Е е, Latin, a hyphen.
  std::vector<std::string> tokens;
  // The source word uses only the first nine tokens. Я, Z and the hyphen appear only in dictionary
  // words: the capitals Я and Z can be covered only by a blank, and the hyphen never can.
  for (std::string_view letter : {"К"_cp1251, "О"_cp1251, "Т"_cp1251, "Е"_cp1251, "Ё"_cp1251, "ё"_cp1251,
                                  "е"_cp1251, "к"_cp1251, "Ы"_cp1251, "Я"_cp1251, "Z"_cp1251, "-"_cp1251})
    tokens.emplace_back(letter);
  int found = 0;
  for (unsigned seed = 1; seed <= 10; ++seed) {
    std::mt19937 rng(seed);
    const MatchRules& rules = kRulesTried[seed % std::size(kRulesTried)];
    std::string word;
    // Seeds 4 and 8 use an empty source word; the others use 2 + seed % 6 letters, 2 to 7.
    for (std::size_t i = 0, n = seed % 4 == 0 ? 0 : 2 + seed % 6; i < n; ++i) word += tokens[rng() % 9];
    // Long words straddle the longest composable length, word size plus blanks. With 5 letters and
    // 1 blank, longWord is 4, so long words are 4 to 8 bytes around the limit of 6. An empty word
    // with no blanks gives 0.
    const std::string data =
        RandomDictionary(rng, tokens, 5000, std::max<std::size_t>(word.size() + rules.blanks, 2) - 2);

    std::vector<std::string> expected;
    std::vector<std::string> expectedUtf8;
    for (const auto& w : SplitWords(data)) {
      // The expected words come from the reference, in dictionary order.
      if (!reference::Composes(word, w, rules)) continue;
      expected.push_back(w);
      // The UTF-8 run must find the same words, converted.
      expectedUtf8.push_back(cp1251::ToUtf8(w));
    }
    found += static_cast<int>(expected.size());
    const std::string context = "seed " + std::to_string(seed) + ", " + Describe(rules);

    EXPECT_EQ(harness::WordsFound(data, word, rules, TextEncoding::Cp1251, tuning()), expected) << context;
    EXPECT_EQ(harness::WordsFound(cp1251::ToUtf8(data), word, rules, TextEncoding::Utf8, tuning()),
              expectedUtf8)
        << context;
  }
  // Guards against random data so poor that every comparison passes on empty lists.
  EXPECT_GT(found, 200);
}

// Names read as "<kernel>_1_threads" or "<kernel>_2_threads".
INSTANTIATE_TEST_SUITE_P(Kernels, ScanWithRulesTest,
                         ::testing::Combine(::testing::ValuesIn(kKernels), ::testing::Values(1u, 2u)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::to_string(std::get<1>(info.param)) + "_threads";
                         });

/// Every base form of the Russian word list (Word-all.txt), made by the
/// project's script before the tests.
std::string BaseFormsDictionary() { return testing_dictionaries::Read("Word-all.txt"); }

TEST(ScanWithRules, RealDictionaryInBothEncodingsAndInSmallLetters) {
  const std::string inCp1251 = BaseFormsDictionary();
  // Everything below needs the file, so the test stops here rather than comparing empty lists.
  ASSERT_GT(inCp1251.size(), 1'000'000u) << "cannot read Word-all.txt in SOSTAV_DICTIONARY_DIR";
  const std::string utf8 = cp1251::ToUtf8(inCp1251);
  std::string small = inCp1251;
  for (char& c : small) {
    const auto byte = static_cast<unsigned char>(c);
    // Only bytes 0xC0–0xDF and 0xA8 change; separators and all other bytes stay put, so the word
    // boundaries match those of inCp1251.
    if (byte >= 0xC0 && byte <= 0xDF) c = static_cast<char>(byte + 0x20);
    if (byte == 0xA8) c = static_cast<char>(0xB8);
  }
  const std::vector<std::string> words = SplitWords(inCp1251);
  const std::vector<std::string> smallWords = SplitWords(small);
  struct Case {
    std::string_view word;
    MatchRules rules;
  };
  // Every source word is in capitals. Without ignoreCase, a lowered letter is neither in the
  // source nor a capital a blank could cover, so the small copy mostly fails.
  const Case cases[] = {
      {"ПЕРПЕНДИКУЛЯРНОСТЬ"_cp1251, {.blanks = 1}},
      {"КОТ"_cp1251, {.blanks = 2}},
      {"ЗЕЛЕНОЧКА"_cp1251, {.yoAsYe = true}},
      {"ПЕРПЕНДИКУЛЯРНОСТЬ"_cp1251, {.ignoreCase = true}},
      {"ЗЕЛЕНЫЙ"_cp1251, {.blanks = 1, .ignoreCase = true, .yoAsYe = true}},
  };
  for (const auto& c : cases) {
    const std::string context = cp1251::ToUtf8(c.word) + ", " + Describe(c.rules);
    std::vector<std::string> expected, expectedUtf8, expectedSmall;
    for (const auto& w : words) {
      if (!reference::Composes(c.word, w, c.rules)) continue;
      expected.push_back(w);
      expectedUtf8.push_back(cp1251::ToUtf8(w));
    }
    for (const auto& w : smallWords) {
      if (reference::Composes(c.word, w, c.rules)) expectedSmall.push_back(w);
    }
    // More than ten matches makes each case a real test.
    EXPECT_GT(expected.size(), 10u) << context;
    // Encoding and tuning are left to WordsFound's defaults here, unlike in the random test.
    EXPECT_EQ(harness::WordsFound(inCp1251, c.word, c.rules), expected) << context;
    EXPECT_EQ(harness::WordsFound(utf8, c.word, c.rules), expectedUtf8) << context;
    EXPECT_EQ(harness::WordsFound(small, c.word, c.rules), expectedSmall) << context;
    if (c.rules.ignoreCase) {
      // Under ignoreCase, lowering the dictionary must not change how many words match.
      EXPECT_EQ(expectedSmall.size(), expected.size()) << context;
    }
  }
}

}  // namespace
