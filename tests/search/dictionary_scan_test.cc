/*
 * Tests DictionaryScan end to end: which words it reports and counts, where progress positions
 * fall, how overlong, zero-byte and huge words behave, how a read error ends a scan, and how
 * files, directories and pipes open. Most cases go through harness::RunDictionaryScan, whose
 * ScanLog holds the found words, progress positions and ScanResult; the file cases open real paths
 * in a TempDir and collect words through a CallbackSink.
 */
#include "search/dictionary_scan.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "search/search_sink.h"
#ifdef _WIN32
#include <fcntl.h>
#endif

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "base/cp1251.h"
#include "source_word.h"
#include "testing/scan_harness.h"
#include "testing/temp_dir.h"

namespace {

using harness::Failure;
using harness::ReaderSpec;
using harness::ScanLog;
using harness::TestReader;
using Words = std::vector<std::string>;

// Defaults to a progress period of 300 words and a ReaderSpec with no failure, so most tests name
// only the dictionary and the source word.
ScanLog RunScan(const std::string& data, std::string_view word, std::int32_t period = 300,
                const ReaderSpec& readerSpec = {}) {
  return harness::RunDictionaryScan(data, word, period, readerSpec);
}

// Expected words go through the same cp1251::FromUtf8 conversion as the dictionaries, so the
// comparison is byte for byte.
Words Cp1251Words(std::initializer_list<std::string_view> utf8) {
  Words words;
  for (auto w : utf8) words.push_back(cp1251::FromUtf8(w));
  return words;
}

}  // namespace

TEST(DictionaryScan, FindsComposableWordsInDictionaryOrder) {
  const auto record = RunScan(cp1251::FromUtf8("КОТ\r\nПЕРЕЦ\r\nДУРЬ\r\nПЕНСНЕ\r\nПАПА\r\n"), kSource);
  EXPECT_EQ(record.found, Cp1251Words({"КОТ", "ДУРЬ", "ПЕНСНЕ"}));
  EXPECT_EQ(record.result.found, 3);
  // wordsRead counts every word read, found only the reported ones: 5 against 3 here.
  EXPECT_EQ(record.result.wordsRead, 5);
  EXPECT_TRUE(record.result.Complete());
}

TEST(DictionaryScan, SplitsWordsAtTheSixWhitespaceBytes) {
  struct Case {
    const char* name;
    std::string dictionary;
    Words found;
    std::int64_t wordsRead;
  };
  // Only space, tab, CR, LF, VT and FF split words; punctuation, 0xA0 and lower-case letters stay
  // inside a word, which is then counted in wordsRead but not found. ППП is rejected while ПП is
  // kept, since a letter counts only as often as the source holds it.
  const Case cases[] = {
      {"empty file", "", {}, 0},
      {"only whitespace", " \t\r\n\v\f  \r\n", {}, 0},
      {"last word with line end", cp1251::FromUtf8("КОТ\r\nТОК\r\n"), Cp1251Words({"КОТ", "ТОК"}), 2},
      {"last word without line end", cp1251::FromUtf8("КОТ\r\nТОК"), Cp1251Words({"КОТ", "ТОК"}), 2},
      {"words on one line", cp1251::FromUtf8("КОТ ТОК\tСОК  РОК"), Cp1251Words({"КОТ", "ТОК", "СОК", "РОК"}),
       4},
      {"every whitespace byte", cp1251::FromUtf8("КОТ\vТОК\fСОК\rРОК\nПОТ\tНОС"),
       Cp1251Words({"КОТ", "ТОК", "СОК", "РОК", "ПОТ", "НОС"}), 6},
      {"punctuation stays in the word", cp1251::FromUtf8("КОТ, ТОК."), {}, 2},
      {"lower-case dictionary", cp1251::FromUtf8("кот ток"), {}, 2},
      {"non-breaking space is a letter", cp1251::FromUtf8("КОТ\xA0ТОК"), {}, 1},
      {"duplicates reported each time", cp1251::FromUtf8("КОТ КОТ\nКОТ"), Cp1251Words({"КОТ", "КОТ", "КОТ"}),
       3},
      {"source word itself", cp1251::FromUtf8("ПЕРПЕНДИКУЛЯРНОСТЬ"), Cp1251Words({"ПЕРПЕНДИКУЛЯРНОСТЬ"}), 1},
      {"a letter more often than in the source", cp1251::FromUtf8("ППП ПП"), Cp1251Words({"ПП"}), 2},
  };
  for (const auto& c : cases) {
    const auto record = RunScan(c.dictionary, kSource);
    EXPECT_EQ(record.found, c.found) << c.name;
    EXPECT_EQ(record.result.found, static_cast<std::int64_t>(c.found.size())) << c.name;
    EXPECT_EQ(record.result.wordsRead, c.wordsRead) << c.name;
  }
}

TEST(DictionaryScan, ReportsProgressEveryPeriodWords) {
  // 1000 words of four bytes: word n (from 1) ends at offset 4n - 1.
  std::string dictionary;
  for (int i = 0; i < 1000; ++i) dictionary += cp1251::FromUtf8("КОТ\n");
  struct Case {
    std::int32_t period;
    std::vector<std::uint64_t> progress;
  };
  // Word n ends at 4n - 1, so period 300 gives words 300, 600 and 900 at 1199, 2399 and 3599. A
  // negative period acts like its absolute value, 1001 exceeds the 1000 words, and 0 and INT_MIN
  // give no calls.
  const Case cases[] = {
      {300, {1199, 2399, 3599}},
      {-300, {1199, 2399, 3599}},
      {1000, {3999}},
      {1001, {}},
      {0, {}},  // no progress at all: there is no "every 0th word"
      {INT_MIN, {}},
  };
  for (const auto& c : cases) {
    const auto record = RunScan(dictionary, kSource, c.period);
    EXPECT_EQ(record.progress, c.progress) << "period " << c.period;
    EXPECT_EQ(record.result.found, 1000) << "period " << c.period;
  }
  const auto everyWord = RunScan(dictionary, kSource, 1);
  ASSERT_EQ(everyWord.progress.size(), 1000u);
  // With period 1 the first position is 3, the newline after the first word.
  EXPECT_EQ(everyWord.progress.front(), 3u);
  EXPECT_EQ(everyWord.progress.back(), 3999u);
}

TEST(DictionaryScan, ProgressOfALastWordWithoutLineEndIsTheFileSize) {
  const auto record = RunScan(cp1251::FromUtf8("КОТ ТОК"), kSource, 1);
  // The position of a word is its terminator's offset: 3 for the space after КОТ, and for ТОК,
  // with no terminator, the file size 7.
  EXPECT_EQ(record.progress, (std::vector<std::uint64_t>{3, 7}));
}

TEST(DictionaryScan, CountsAnOverlongWordOnceAndNeverReportsIt) {
  const std::string source(400, 'A');
  struct Case {
    std::size_t length;
    bool reported;
  };
  // Up to 251 bytes a word is reported; from 252 on it is still counted in wordsRead but never
  // found. Positions: 2 after "AA", 3 + length after the long word, and the file size 5 + length
  // after the final "A"; for 251 that is 2, 254 and 256.
  for (const auto& c : {Case{251, true}, Case{252, false}, Case{300, false}, Case{100'000, false}}) {
    const std::string dictionary = "AA " + std::string(c.length, 'A') + " A";
    const auto record = RunScan(dictionary, source, 1);
    const Words expected = c.reported ? Words{"AA", std::string(c.length, 'A'), "A"} : Words{"AA", "A"};
    EXPECT_EQ(record.found, expected) << c.length;
    EXPECT_EQ(record.result.wordsRead, 3) << c.length;
    EXPECT_EQ(record.progress, (std::vector<std::uint64_t>{2, 3 + c.length, 5 + c.length})) << c.length;
  }
}

TEST(DictionaryScan, AWordAcrossManyReadBuffersStaysOneWord) {
  // 8 MiB without whitespace: far more than any read buffer.
  const std::string dictionary =
      cp1251::FromUtf8("КОТ ") + std::string(8 << 20, '\xCA') + cp1251::FromUtf8(" ТОК");
  // The 8 MiB run holds no whitespace, so it is counted as the single middle word and not
  // reported.
  const auto record = RunScan(dictionary, kSource, 1);
  EXPECT_EQ(record.found, Cp1251Words({"КОТ", "ТОК"}));
  EXPECT_EQ(record.result.wordsRead, 3);
}

TEST(DictionaryScan, AZeroByteIsAnOrdinaryLetter) {
  const std::string dictionary =
      cp1251::FromUtf8("КОТ ") + std::string("\xCA\0\xD2", 3) + cp1251::FromUtf8(" К") + '\0';
  // The three-byte word with a zero inside and the final word ending in a zero are whole words, so
  // there are three words at positions 3, 7 and 10, and only КОТ is found.
  const auto record = RunScan(dictionary, kSource, 1);
  EXPECT_EQ(record.found, Cp1251Words({"КОТ"}));
  EXPECT_EQ(record.result.wordsRead, 3);
  EXPECT_EQ(record.progress, (std::vector<std::uint64_t>{3, 7, 10}));
  // A source word ends at its first zero byte, as a typed word would.
  EXPECT_EQ(
      RunScan(cp1251::FromUtf8("КОТ ТОКК"), cp1251::FromUtf8("КОТ") + '\0' + cp1251::FromUtf8("К")).found,
      Cp1251Words({"КОТ"}));
}

TEST(DictionaryScan, EmptySourceWordFindsNothing) {
  const auto record = RunScan(cp1251::FromUtf8("КОТ А Б"), "");
  EXPECT_TRUE(record.found.empty());
  // Nothing is found, yet all three words are still read and counted.
  EXPECT_EQ(record.result.wordsRead, 3);
}

TEST(DictionaryScan, AReadErrorEndsTheScanAsIncomplete) {
  // The error strikes in the middle of ТОК: the words before it stand, the
  // piece of ТОК read so far is not a word.
  const std::string dictionary = cp1251::FromUtf8("КОТ\nСОК\nТОК\nРОК\n");
  // Bytes 8 to 10 hold ТОК, so a failure at 9 keeps КОТ and СОК. At 7, the newline after СОК, СОК
  // is lost too: a word counts only once its terminator has been read.
  const auto record = RunScan(dictionary, kSource, 1, {Failure::kError, 9});
  EXPECT_EQ(record.found, Cp1251Words({"КОТ", "СОК"}));
  EXPECT_EQ(record.result.wordsRead, 2);
  EXPECT_FALSE(record.result.Complete());
  EXPECT_EQ(record.result.error, std::errc::io_error);

  const auto atWordEnd = RunScan(dictionary, kSource, 1, {Failure::kError, 7});
  EXPECT_EQ(atWordEnd.found, Cp1251Words({"КОТ"}));
  EXPECT_FALSE(atWordEnd.result.Complete());
}

TEST(DictionaryScan, UnknownSizeStillScans) {
  DictionaryScan scan;
  ASSERT_TRUE(
      scan.Open(std::make_unique<TestReader>(cp1251::FromUtf8("КОТ"), ReaderSpec{.positional = false})));
  // A non-positional reader gives no size, yet Run still finds the word.
  EXPECT_EQ(scan.Size(), std::nullopt);
  CallbackSink sink([](const FoundWord&) {});
  EXPECT_EQ(scan.Run({.word = kSource, .progressPeriod = 300}, sink).found, 1);
}

class DictionaryFileTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& contents) {
    const auto path = dir_ / name;
    // Binary mode keeps line ends exactly as given, so the file size equals the string's byte
    // count.
    std::ofstream(path, std::ios::binary) << contents;
    return path.string();
  }

  TempDir temp_;
  // Initialised from temp_, which must therefore stay declared before dir_.
  const std::filesystem::path dir_ = temp_.path();
};

TEST_F(DictionaryFileTest, OpenGivesTheSizeInBytes) {
  DictionaryScan scan;
  ASSERT_TRUE(scan.Open(Write("Word.txt", cp1251::FromUtf8("КОТ\r\nДУРЬ\r\n"))));
  // КОТ, CRLF, ДУРЬ, CRLF: 3 + 2 + 4 + 2 = 11 bytes, one byte per letter in Windows-1251.
  EXPECT_EQ(scan.Size(), 11u);
  EXPECT_FALSE(scan.OpenError());
  std::vector<std::string> found;
  CallbackSink sink([&](const FoundWord& w) { found.emplace_back(w.stored); });
  const auto result = scan.Run({.word = kSource, .progressPeriod = 300}, sink);
  EXPECT_EQ(found, Cp1251Words({"КОТ", "ДУРЬ"}));
  EXPECT_TRUE(result.Complete());
}

TEST_F(DictionaryFileTest, EmptyFileHasSizeZero) {
  DictionaryScan scan;
  ASSERT_TRUE(scan.Open(Write("empty.txt", "")));
  EXPECT_EQ(scan.Size(), 0u);
  CallbackSink sink([](const FoundWord&) {});
  // A zero-byte file opens with Size 0 and reads no words.
  EXPECT_EQ(scan.Run({.word = kSource, .progressPeriod = 300}, sink).wordsRead, 0);
}

TEST_F(DictionaryFileTest, OpenFailsForMissingFilesAndDirectories) {
  DictionaryScan missing;
  EXPECT_FALSE(missing.Open((dir_ / "no-such-file.txt").string()));
  EXPECT_EQ(missing.OpenError(), std::errc::no_such_file_or_directory);
  // After a failed Open the size stays unknown.
  EXPECT_EQ(missing.Size(), std::nullopt);

  DictionaryScan directory;
  EXPECT_FALSE(directory.Open(dir_.string()));
  // A directory is rejected at Open with is_a_directory rather than failing later at reading.
  EXPECT_EQ(directory.OpenError(), std::errc::is_a_directory);
}

TEST_F(DictionaryFileTest, ReadsAPipeOfUnknownSize) {
  int fds[2];
#ifdef _WIN32
  ASSERT_EQ(::_pipe(fds, 4096, _O_BINARY), 0);
#else
  ASSERT_EQ(::pipe(fds), 0);
#endif
  const std::string data = cp1251::FromUtf8("КОТ ПЕРЕЦ ДУРЬ");
  // All 14 bytes are written and the write end closed before scanning, so the read meets end of
  // file instead of blocking.
  ASSERT_EQ(::write(fds[1], data.data(), data.size()), static_cast<ssize_t>(data.size()));
  ::close(fds[1]);
  DictionaryScan scan;
  ASSERT_TRUE(scan.Open(DescriptorReader(fds[0])));
  EXPECT_EQ(scan.Size(), std::nullopt);
  CallbackSink sink([](const FoundWord&) {});
  // Two words, КОТ and ДУРЬ, are found; ПЕРЕЦ is read but not reported.
  EXPECT_EQ(scan.Run({.word = kSource, .progressPeriod = 300}, sink).found, 2);
  ::close(fds[0]);
}
