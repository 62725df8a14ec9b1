// With blanks the kernels count the bytes only a blank stands for (the extra
// bytes) in letter runs that go on across blocks, read buffers and
// stretches, and that are set up again from the bytes before a stretch and
// when the encoding is decided on the way. Each word here starts at every
// position of a block in turn, so that every byte of it, extra or not, lands
// on every block position (0, 62, 63 among them) and on the boundaries of
// the reads and stretches; the search must find exactly what the reference
// accepts, with every kernel, on one thread and on two, in both encodings.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/cp1251.h"
#include "kernel_list.h"
#include "rules_reference.h"
#include "search/byte_reader.h"
#include "search/dictionary_scan.h"
#include "search/scan/letter_tables.h"
#include "search/search_sink.h"
#include "search/utf8_word_matcher.h"
#include "search/word_matcher.h"
#include "testing/scan_harness.h"

namespace {

using kernel_list::Kernel;
using kernel_list::kKernels;

struct RunCase {
  const char* name;
  std::string source;  // UTF-8 here, like the words
  MatchRules rules;
  std::vector<std::string> words;
  // The extra bytes the kernels count (0: no runs), so that each case
  // reaches the loop it is meant for.
  std::size_t cp1251ExtraBytes;
  std::size_t utf8ExtraBytes;
};

std::string Repeat(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// In UTF-8 a Cyrillic letter that only a blank stands for shares its lead
// byte with the source's letters: one extra byte; Ґ has two, and so has any
// Cyrillic letter beside a Latin source.
const RunCase kCases[] = {
    {"one blank, short words",
     "КОТ",
     {.blanks = 1},
     {"КОТ", "ЫКОТ", "КОТЫ", "КЫОТ", "ККОТ", "ЫЯ", "ЫКОЯ", "ЫЯЖ", "КОТ-", "ҐОТ", "КОТОК"},
     1,
     2},
    {"two blanks, short words",
     "КОТ",
     {.blanks = 2},
     {"ЖКОТЫ", "КЫОЯТ", "ЫЯ", "ЫЯЖ", "КЫЯЖ", "ЖКОТЫЯ", "ЫК-", "Кот", "ЯКОТ", "ҐҐ", "КҐОҐТ", "ҐЫҐ"},
     2,
     4},
    {"blanks in words longer than a block",
     Repeat("КОТ", 25),
     {.blanks = 2},
     {Repeat("КОТ", 22), "Ы" + Repeat("КОТ", 22) + "Я", Repeat("КОТ", 12) + "ЫЯ" + Repeat("КОТ", 12),
      Repeat("КОТ", 10) + "ЫЯЖ" + Repeat("КОТ", 10), Repeat("КОТ", 26) + "Ы"},
     2,
     4},
    {"one blank, the long source word",
     "ПЕРПЕНДИКУЛЯРНОСТЬ",
     {.blanks = 1},
     {"ПЕРПЕНДИКУЛЯРНОСТЬЮ", "ЮПЕРПЕНДИКУЛЯРНОСТЬ", "ПЕРПЕНДИКУЛЯРНОЮСТЬ", "ПЕРПЕНДИКУЛЯРНОСТЬЮЮ",
      "ПЕРПЕНДИКУЛЯРНОСТЬЬ", "ШЕСТ", "ШЕСТЬЮ"},
     1,
     2},
    {"case ignored", "КОТ", {.blanks = 1, .ignoreCase = true}, {"котЫ", "КОТы", "ыкот", "кот-", "ыяК"}, 1, 2},
    {"a Latin source, Cyrillic blanks",
     "CAT",
     {.blanks = 1},
     {"CATS", "CATЖ", "ЖCAT", "CЖAT", "CATЖЖ", "SCAT"},
     1,
     2},
    {"three blanks", "КОТ", {.blanks = 3}, {"ЫЯЖ", "КЫЯЖ", "ЫЯЖЩ", "ЫЯЖ-", "ЫҐЯ"}, 3, 0},
    {"five blanks: one run over every letter",
     "КОТ",
     {.blanks = 5},
     {"ЫЯЖЩЭ", "КОТЫЯЖЩЭ", "ЫЯЖЩЭЮ", "ЫЯЖЩ-"},
     0,
     0},
    {"no blanks", "КОТ", {}, {"КОТ", "ТОК", "КОТЫ"}, 0, 0},
};

/// `words` in turn, each starting at every position of a 64-byte block once:
/// each is put after enough whitespace (of every kind) to reach the position.
std::string SlidingDictionary(const std::vector<std::string>& words) {
  const char whitespace[] = " \n\t\r\v\f";
  std::string data;
  for (std::size_t position = 0; position < 64; ++position) {
    for (const std::string& word : words) {
      do {
        data += whitespace[data.size() % 6];
      } while (data.size() % 64 != position);
      data += word;
    }
  }
  return data + "\n";
}

/// The first difference of two lists of found words, or "", the words
/// shown in UTF-8 by `show`.
std::string FirstDifference(const std::vector<std::string>& found, const std::vector<std::string>& expected,
                            std::string (*show)(std::string_view)) {
  for (std::size_t i = 0; i < std::max(found.size(), expected.size()); ++i) {
    if (i >= found.size()) return "missing from " + std::to_string(i) + ": " + show(expected[i]);
    if (i >= expected.size()) return "more from " + std::to_string(i) + ": " + show(found[i]);
    if (found[i] != expected[i]) {
      return "at " + std::to_string(i) + " found " + show(found[i]) + ", expected " + show(expected[i]);
    }
  }
  return "";
}

std::string AsIs(std::string_view utf8) { return std::string(utf8); }

class LetterRunsTest : public ::testing::TestWithParam<std::tuple<Kernel, unsigned>> {
 protected:
  void SetUp() override {
    if (!kernel().supported()) GTEST_SKIP() << kernel().name << " is not supported here";
  }
  const Kernel& kernel() const { return std::get<0>(GetParam()); }

  /// How the search reads: on two threads, in stretches of `stretchSize`.
  struct Reading {
    std::size_t readSize;
    std::size_t stretchSize;
    std::size_t pieceSize = kEncodingSampleSize;  // for telling the encoding
  };

  harness::Tuning Tuning(const Reading& reading) const {
    scan::ScanOptions options;
    options.threads = std::get<1>(GetParam());
    options.readSize = reading.readSize;
    options.stretchSize = reading.stretchSize;
    options.parallelFrom = 0;
    options.encodingPieceSize = reading.pieceSize;
    return {options, kernel().choice};
  }
};

TEST_P(LetterRunsTest, WordsWithExtraBytesOnEveryBoundary) {
  for (const RunCase& c : kCases) {
    const std::string source = cp1251::FromUtf8(c.source);
    ASSERT_EQ(scan::LetterTablesFor(WordMatcher(source, c.rules)).extraBytes, c.cp1251ExtraBytes) << c.name;
    ASSERT_EQ(scan::LetterTablesFor(Utf8WordMatcher(source, c.rules)).extraBytes, c.utf8ExtraBytes) << c.name;
    std::vector<std::string> cp1251Words;
    for (const std::string& word : c.words) cp1251Words.push_back(cp1251::FromUtf8(word));
    const std::string cp1251Data = SlidingDictionary(cp1251Words);
    const std::string utf8Data = SlidingDictionary(c.words);
    std::vector<std::string> expected;
    std::vector<std::string> expectedUtf8;
    for (std::size_t position = 0; position < 64; ++position) {
      for (const std::string& word : c.words) {
        if (!reference::ComposesUtf8(source, word, c.rules)) continue;
        expected.push_back(cp1251::FromUtf8(word));
        expectedUtf8.push_back(word);
      }
    }
    ASSERT_FALSE(expected.empty()) << c.name;
    // Every block boundary a stretch's start, or stretches of five blocks
    // read whole.
    for (const Reading& reading : {Reading{100, 64}, Reading{4096, 320}}) {
      const std::string context = std::string(c.name) + ", reads of " + std::to_string(reading.readSize);
      EXPECT_EQ(FirstDifference(
                    harness::WordsFound(cp1251Data, source, c.rules, TextEncoding::Cp1251, Tuning(reading)),
                    expected, cp1251::ToUtf8),
                "")
          << context << ", Windows-1251";
      EXPECT_EQ(
          FirstDifference(harness::WordsFound(utf8Data, source, c.rules, TextEncoding::Utf8, Tuning(reading)),
                          expectedUtf8, AsIs),
          "")
          << context << ", UTF-8";
    }
  }
}

// A list that starts with plain ASCII is scanned as Windows-1251 until its
// first other byte; then the word in progress, begun in a block already
// scanned, goes on in the run the UTF-8 tables give it. A Latin letter is
// one extra byte either way, but UTF-8 counts more extra bytes (two per
// blank), and with three blanks none: all letters. Pieces of two blocks: the
// first is all ASCII, and the one that decides holds the whole first letter
// after the ASCII.
TEST_P(LetterRunsTest, TheWordInProgressWhenTheEncodingIsDecided) {
  const std::string source = cp1251::FromUtf8("КОТ");
  for (const MatchRules rules : {MatchRules{.blanks = 1}, MatchRules{.blanks = 2}, MatchRules{.blanks = 3}}) {
    for (const std::string word : {"ZКОТ", "ZYКОТ", "ZYXКОТ", "ZYXWКОТ", "ZК-"}) {
      std::vector<std::string> expected;
      if (reference::ComposesUtf8(source, word, rules)) expected.assign(2, word);
      for (std::size_t position = 128; position < 192; ++position) {
        const std::string data = std::string(position, ' ') + word + "\n" + word + "\n";
        const std::string context =
            "blanks " + std::to_string(rules.blanks) + ", " + word + " at " + std::to_string(position);
        EXPECT_EQ(FirstDifference(
                      harness::WordsFound(data, source, rules, std::nullopt, Tuning(Reading{64, 128, 128})),
                      expected, AsIs),
                  "")
            << context;
        if (HasFailure()) return;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kernels, LetterRunsTest,
                         ::testing::Combine(::testing::ValuesIn(kKernels), ::testing::Values(1u, 2u)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::to_string(std::get<1>(info.param)) + "_threads";
                         });

}  // namespace
