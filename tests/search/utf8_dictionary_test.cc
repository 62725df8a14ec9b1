// Dictionaries written in UTF-8 give the same words as the same list in
// Windows-1251, reported as written.
#include <gtest/gtest.h>

#include <random>

#include "base/cp1251.h"
#include "search/dictionary_scan.h"
#include "search/search_sink.h"
#include "source_word.h"
#include "testing/scan_harness.h"

namespace {

using harness::ReaderSpec;
using harness::ScanLog;
using harness::TestReader;
using Words = std::vector<std::string>;

// The UTF-8 byte-order mark: three bytes that shift every progress offset after it.
const std::string kBom = "\xEF\xBB\xBF";

// With no encoding given, the scan detects it from the data. Every run composes from kSource.
ScanLog RunUtf8(const std::string& data, std::optional<TextEncoding> encoding = std::nullopt,
                const ReaderSpec& readerSpec = {}) {
  return harness::RunDictionaryScan(data, kSource, 1, readerSpec, encoding);
}

// Opens without choosing an encoding and returns what Open detected; the scan is never run.
TextEncoding Detected(const std::string& data) {
  DictionaryScan scan;
  scan.Open(std::make_unique<TestReader>(data, ReaderSpec{}));
  return scan.Encoding();
}

}  // namespace

TEST(Utf8Dictionary, IsDetectedAndReportsWordsAsWritten) {
  const std::string dictionary = "КОТ\r\nПЕРЕЦ\r\nДУРЬ\r\nПЕНСНЕ\r\nПАПА\r\n";
  EXPECT_EQ(Detected(dictionary), TextEncoding::Utf8);
  EXPECT_EQ(Detected(cp1251::FromUtf8(dictionary)), TextEncoding::Cp1251);
  // ПЕРЕЦ needs Ц and ПАПА needs А, neither of which is in ПЕРПЕНДИКУЛЯРНОСТЬ, so only three of
  // the five words are reported.
  const auto record = RunUtf8(dictionary);
  EXPECT_EQ(record.found, (Words{"КОТ", "ДУРЬ", "ПЕНСНЕ"}));
  // wordsRead counts every word read, reported or not. Each progress offset is where a word ends:
  // ПЕРЕЦ ends at 8 + 10 = 18.
  EXPECT_EQ(record.result.wordsRead, 5);
  // Progress offsets stay byte offsets in the file: КОТ is six bytes.
  EXPECT_EQ(record.progress, (std::vector<std::uint64_t>{6, 18, 28, 42, 52}));
}

TEST(Utf8Dictionary, TheByteOrderMarkIsNeverPartOfAWord) {
  const auto record = RunUtf8(kBom + "КОТ ДУРЬ");
  EXPECT_EQ(record.found, (Words{"КОТ", "ДУРЬ"}));
  // 9 is the mark's 3 bytes plus КОТ's 6; 18 is 9, one space, then ДУРЬ's 8.
  EXPECT_EQ(record.progress, (std::vector<std::uint64_t>{9, 18}));
  // An ASCII file with a byte-order mark is UTF-8 too.
  EXPECT_EQ(Detected(kBom + "CAT"), TextEncoding::Utf8);
  // Read as Windows-1251 by choice, the mark is three letters of the first word.
  EXPECT_EQ(RunUtf8(kBom + "КОТ ДУРЬ", TextEncoding::Cp1251).found, Words{});
}

TEST(Utf8Dictionary, WordsOutsideWindows1251AreCountedButNeverReported) {
  struct Case {
    const char* name;
    std::string word;
  };
  const Case cases[] = {
      {"emoji", "КОТ😀"},
      {"Greek capital rho", "ΡОТ"},
      {"lone continuation byte", "КО\x80Т"},
      {"truncated sequence", "КОТ\xD0"},
      {"Windows-1251 bytes", "\xCA\xCE\xD2"},
  };
  for (const auto& c : cases) {
    // The encoding is forced, so the Windows-1251 case is read as broken UTF-8 rather than
    // detected as Cp1251. The odd word sits between two valid ones, so a bad sequence must not
    // swallow its neighbours.
    const auto record = RunUtf8("ТОК " + c.word + " КОТ", TextEncoding::Utf8);
    EXPECT_EQ(record.found, (Words{"ТОК", "КОТ"})) << c.name;
    EXPECT_EQ(record.result.wordsRead, 3) << c.name;
  }
}

// 251 characters are reported and 252 are not, though a 251-letter word is 502 bytes. Both words
// still count as read.
TEST(Utf8Dictionary, WordLengthCountsCharactersNotBytes) {
  std::string letters251;
  for (int i = 0; i < 251; ++i) letters251 += "Т";
  const std::string letters252 = letters251 + "Т";
  const std::string longSource(400, '\xD2');  // 400 × Т
  for (const auto& [word, reported] : {std::pair{letters251, true}, std::pair{letters252, false}}) {
    DictionaryScan scan;
    ASSERT_TRUE(scan.Open(std::make_unique<TestReader>("Т " + word, ReaderSpec{}), TextEncoding::Utf8));
    Words found;
    CallbackSink sink([&](const FoundWord& w) { found.emplace_back(w.stored); });
    // The source is given in Windows-1251 bytes while the dictionary is UTF-8.
    const auto result = scan.Run({.word = longSource}, sink);
    EXPECT_EQ(found, reported ? (Words{"Т", word}) : Words{"Т"}) << word.size();
    EXPECT_EQ(result.wordsRead, 2);
  }
}

TEST(Utf8Dictionary, APipeIsDetectedFromItsStartAndReadWhole) {
  // More than the detection sample, so the scan goes on past what was read ahead.
  std::string dictionary;
  std::size_t lines = 0;
  // Each line is 18 bytes (КОТ 6, ПЕРЕЦ 10, space and newline), and only КОТ matches, so one word
  // is found per line.
  for (; dictionary.size() < 200'000; ++lines) dictionary += "КОТ ПЕРЕЦ\n";
  const auto record = RunUtf8(dictionary, std::nullopt, {.positional = false});
  EXPECT_EQ(record.found.size(), lines);
  EXPECT_EQ(record.result.wordsRead, static_cast<std::int64_t>(2 * lines));
  EXPECT_TRUE(record.result.Complete());

  // The same pipe-like reader, set to fail, must leave the result incomplete.
  const auto failing = RunUtf8(dictionary, std::nullopt, {harness::Failure::kError, 1000, false});
  EXPECT_FALSE(failing.result.Complete());
}

TEST(Utf8Dictionary, GivesTheSameWordsAsTheSameListInWindows1251) {
  // Random lists over a few letters, Ё among them, with duplicates, long
  // words and all whitespace bytes; read in both encodings.
  const std::string letters = cp1251::FromUtf8("ПЕРНОСТЁЬ");
  const std::string whitespace = " \t\n\v\f\r";
  for (unsigned seed = 1; seed <= 20; ++seed) {
    std::mt19937 rng(seed);
    std::string inCp1251;
    while (inCp1251.size() < 300'000) {
      // About one word in a hundred is 250 to 253 letters long, so words fall on both sides of the
      // 251-character limit.
      const std::size_t length = rng() % 100 == 0 ? 250 + rng() % 4 : 1 + rng() % 8;
      for (std::size_t i = 0; i < length; ++i) inCp1251 += letters[rng() % letters.size()];
      inCp1251 += whitespace[rng() % whitespace.size()];
    }
    std::string source;
    // The source is 0 to 19 letters and may be empty.
    for (std::size_t i = rng() % 20; i > 0; --i) source += letters[rng() % letters.size()];

    ScanLog fromCp1251 = harness::RunDictionaryScan(inCp1251, source, 0);
    DictionaryScan scan;
    // The same list converted to UTF-8 must be detected as UTF-8 without a chosen encoding.
    ASSERT_TRUE(scan.Open(std::make_unique<TestReader>(cp1251::ToUtf8(inCp1251), ReaderSpec{})));
    ASSERT_EQ(scan.Encoding(), TextEncoding::Utf8);
    Words fromUtf8;
    CallbackSink sink([&](const FoundWord& w) { fromUtf8.emplace_back(w.stored); });
    const auto result = scan.Run({.word = source}, sink);
    // The UTF-8 scan reports words as written, so the Windows-1251 results are converted before
    // comparing.
    for (auto& word : fromCp1251.found) word = cp1251::ToUtf8(word);
    EXPECT_EQ(fromUtf8, fromCp1251.found) << "seed " << seed;
    EXPECT_EQ(result.wordsRead, fromCp1251.result.wordsRead) << "seed " << seed;
  }
}
