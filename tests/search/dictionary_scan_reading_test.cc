// How a search reads its dictionary: a read error anywhere fails it, an
// exception on any thread reaches the caller, a sink that stops the search
// (at a word found or at a progress call) stops the reading, standard input is read from
// where it stands, every Run reads from the start, and the encoding of a list
// that starts with plain ASCII is told where its first other byte stands.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/cp1251.h"
#include "search/dictionary_scan.h"
#include "search/scan/scan_input.h"
#include "search/search_sink.h"
#include "source_word.h"
#include "testing/memory_reader.h"
#include "testing/scan_harness.h"
#include "testing/temp_dir.h"

namespace {

using harness::Failure;
using harness::ReaderSpec;
using harness::ScanLog;
using Words = std::vector<std::string>;

const std::string kUtf8List = "КОТ\nПЕРЕЦ\nДУРЬ\nПЕНСНЕ\nПАПА\n";

/// Latin words, composable from nothing: `bytes` of plain ASCII.
std::string AsciiWords(std::size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += "CAT DOG\n";
  text.resize(bytes - 1);
  return text + "\n";
}

/// Two threads over stretches of 4 KiB, whatever the size.
harness::Tuning TwoThreads() {
  harness::Tuning tuning;
  tuning.options.threads = 2;
  tuning.options.parallelFrom = 0;
  tuning.options.stretchSize = 4096;
  tuning.options.readSize = 1000;
  return tuning;
}

bool HasCallFromAnotherThread(const ScanLog& log) {
  for (const auto& event : log.events) {
    if (event.starts_with("called on another thread")) return true;
  }
  return false;
}

}  // namespace

TEST(DictionaryScanReading, AReadErrorWhileTellingTheEncodingFailsTheSearch) {
  struct Case {
    const char* name;
    std::string data;
    ReaderSpec readerSpec;
  };
  const std::string late = AsciiWords(100'000) + kUtf8List;
  const Case cases[] = {
      {"first read of a file fails once", kUtf8List, {Failure::kErrorOnce, 0, true}},
      {"first read of a pipe fails", kUtf8List, {Failure::kError, 0, false}},
      {"file read fails once inside the first piece",
       kUtf8List + AsciiWords(70'000),
       {Failure::kErrorOnce, 20, true}},
      {"file read fails once in the piece that decides", late, {Failure::kErrorOnce, late.size() - 10, true}},
      {"pipe read fails in the piece that decides", late, {Failure::kError, late.size() - 10, false}},
  };
  for (const Case& c : cases) {
    for (const harness::Tuning& tuning : {harness::Tuning{}, TwoThreads()}) {
      const ScanLog log = harness::RunDictionaryScan(c.data, kSource, 1, c.readerSpec, std::nullopt, tuning);
      EXPECT_FALSE(log.result.Complete()) << c.name;
      EXPECT_EQ(log.result.error, std::errc::io_error) << c.name;
      // What was reported before the failure is right, wherever it struck.
      const ScanLog reference = harness::RunReference(c.data, kSource, 1, c.readerSpec);
      const ScanLog whole = harness::RunReference(c.data, kSource, 1);
      EXPECT_EQ(harness::Difference(log, reference, whole, Failure::kErrorOnce), "") << c.name;
    }
  }
}

TEST(DictionaryScanReading, AnExceptionOnAnyThreadReachesTheCallerAndEndsTheNotifications) {
  std::string data;
  for (int i = 0; i < 3000; ++i) data += cp1251::FromUtf8("КОТ ПАПА ДУРЬ\r\n");
  struct Case {
    Failure failure;
    std::uint64_t failAt;
    std::string what;
  };
  const Case cases[] = {
      {Failure::kThrow, 0, "the disk went away at 0"},
      {Failure::kThrow, 10'000, "the disk went away at 10000"},
      {Failure::kThrow, data.size() - 5, "the disk went away at " + std::to_string(data.size() - 5)},
      {Failure::kBadAlloc, 20'000, "std::bad_alloc"},
  };
  for (const Case& c : cases) {
    const ReaderSpec readerSpec{c.failure, c.failAt, true};
    for (int attempt = 0; attempt < 5; ++attempt) {  // the threads meet the failure in different orders
      const ScanLog log =
          harness::RunDictionaryScan(data, kSource, 7, readerSpec, std::nullopt, TwoThreads());
      EXPECT_EQ(log.exception, c.what);
      EXPECT_FALSE(HasCallFromAnotherThread(log)) << c.what;
      const ScanLog reference = harness::RunReference(data, kSource, 7, readerSpec);
      EXPECT_EQ(harness::Difference(log, reference, reference, c.failure), "") << c.what;
    }
  }
}

// Cut at a chosen read, ahead of the scan or behind it: what was read
// belongs to neither the old file nor the new, so no search of it is
// complete, on one thread or two.
TEST(DictionaryScanReading, AFileThatShrinksUnderTheScanFailsTheSearch) {
  std::string data;
  for (int i = 0; i < 3000; ++i) data += cp1251::FromUtf8("КОТ ПАПА ДУРЬ\r\n");
  struct Case {
    const char* name;
    std::uint64_t cutAt;  // the first read reaching it cuts the file
    std::uint64_t shrinkTo;
  };
  const Case cases[] = {
      {"cut ahead of the scan", 20'000, 30'000},
      {"cut to nothing", 20'000, 0},
      {"cut just behind the scan", 20'000, 19'000},
      {"last line cut behind the last read", data.size() - 5, data.size() - 500},
      {"last byte cut", data.size() - 1, data.size() - 1},
  };
  harness::Tuning oneThread;
  oneThread.options.threads = 1;
  oneThread.options.readSize = 1000;
  const ScanLog whole = harness::RunReference(data, kSource, 7);
  for (const Case& c : cases) {
    const ReaderSpec readerSpec{.failure = Failure::kShrinks, .failAt = c.cutAt, .shrinkTo = c.shrinkTo};
    for (const harness::Tuning& tuning : {oneThread, TwoThreads()}) {
      const ScanLog log = harness::RunDictionaryScan(data, kSource, 7, readerSpec, std::nullopt, tuning);
      EXPECT_EQ(log.result.error, scan::FileShrankError()) << c.name;
      EXPECT_FALSE(log.result.Complete()) << c.name;
      // What it reported came from the old bytes: a word cut by the new end is no word.
      ASSERT_LE(log.events.size(), whole.events.size()) << c.name;
      EXPECT_TRUE(std::equal(log.events.begin(), log.events.end(), whole.events.begin())) << c.name;
    }
  }
  // Unchanged, it is whole.
  const ReaderSpec untouched{.failure = Failure::kShrinks, .failAt = 20'000, .shrinkTo = data.size()};
  const ScanLog log = harness::RunDictionaryScan(data, kSource, 7, untouched, std::nullopt, TwoThreads());
  EXPECT_EQ(harness::Difference(log, whole), "");
}

// A file of /sys says 4096 bytes and holds fewer, the same after the read:
// it did not shrink, it ends.
TEST(DictionaryScanReading, AFileWhoseSizeSaysMoreThanItHoldsJustEnds) {
  class SaysMore : public MemoryReader {
   public:
    using MemoryReader::MemoryReader;
    std::optional<std::uint64_t> Size() const override { return 4096; }
    std::optional<std::uint64_t> SizeNow() const override { return 4096; }
  };
  DictionaryScan scan;
  ASSERT_TRUE(scan.Open(std::make_unique<SaysMore>(cp1251::FromUtf8("КОТ\nДУРЬ\n")), TextEncoding::Cp1251));
  Words found;
  CallbackSink sink([&](const FoundWord& word) { found.emplace_back(word.Cp1251()); });
  const ScanResult result = scan.Run({.word = kSource}, sink);
  EXPECT_TRUE(result.Complete()) << result.error.message();
  EXPECT_EQ(found, (Words{cp1251::FromUtf8("КОТ"), cp1251::FromUtf8("ДУРЬ")}));
}

TEST(DictionaryScanReading, ASinkThatStopsTheSearchEndsTheReading) {
  // Past 150,000 every read throws: a search that reads on after its sink
  // stopped it meets that.
  std::string data;
  for (int i = 0; i < 20000; ++i) data += cp1251::FromUtf8("КОТ ПАПА ДУРЬ\r\n");
  const ReaderSpec readerSpec{Failure::kThrow, 150'000, true};

  class FirstWords : public SearchSink {
   public:
    explicit FirstWords(std::size_t wanted) : wanted_(wanted) {}
    bool Found(const FoundWord& word) override {
      words.emplace_back(word.stored);
      return words.size() < wanted_;
    }
    Words words;

   private:
    std::size_t wanted_;
  };
  for (const harness::Tuning& tuning : {harness::Tuning{}, TwoThreads()}) {
    DictionaryScan scan;
    scan.Tune(tuning.options, tuning.kernel);
    ASSERT_TRUE(scan.Open(std::make_unique<harness::TestReader>(data, readerSpec), TextEncoding::Cp1251));
    FirstWords sink(5);
    ScanResult result;
    ASSERT_NO_THROW(result = scan.Run({.word = kSource, .progressPeriod = 7}, sink));
    const Words kotDur{cp1251::FromUtf8("КОТ"), cp1251::FromUtf8("ДУРЬ")};
    EXPECT_EQ(sink.words, (Words{kotDur[0], kotDur[1], kotDur[0], kotDur[1], kotDur[0]}));
    EXPECT_TRUE(result.Complete());
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.found, 5);
  }
}

TEST(DictionaryScanReading, AProgressCallCanStopASearchThatFindsNothing) {
  // No word is composable, so no Found call could stop it; past 150,000
  // every read throws, as in the test above.
  const std::string data = AsciiWords(400'000);
  const ReaderSpec readerSpec{Failure::kThrow, 150'000, true};
  for (const harness::Tuning& tuning : {harness::Tuning{}, TwoThreads()}) {
    DictionaryScan scan;
    scan.Tune(tuning.options, tuning.kernel);
    ASSERT_TRUE(scan.Open(std::make_unique<harness::TestReader>(data, readerSpec), TextEncoding::Cp1251));
    std::vector<std::uint64_t> positions;
    CallbackSink sink([](const FoundWord&) { ADD_FAILURE() << "nothing is composable"; },
                      [&](std::uint64_t position) {
                        positions.push_back(position);
                        return positions.size() < 3;
                      });
    ScanResult result;
    ASSERT_NO_THROW(result = scan.Run({.word = kSource, .progressPeriod = 1000}, sink));
    // "CAT DOG\n" is eight bytes and two words: the 1000th word ends at 3999.
    EXPECT_EQ(positions, (std::vector<std::uint64_t>{3999, 7999, 11999}));
    EXPECT_TRUE(result.Complete());
    EXPECT_TRUE(result.stopped);
  }
}

TEST(DictionaryScanReading, EveryRunReadsTheDictionaryFromItsStart) {
  std::string big;
  for (int i = 0; i < 5000; ++i) big += "КОТ ДУРЬ\n";
  struct Case {
    const char* name;
    std::string data;
    harness::Tuning tuning;
  };
  const Case cases[] = {
      {"small list", kUtf8List, {}},
      {"on two threads", big, TwoThreads()},
      {"ASCII start, told on the way", AsciiWords(100'000) + kUtf8List, {}},
  };
  for (const Case& c : cases) {
    const ScanLog once = harness::RunDictionaryScan(c.data, kSource, 3, {}, std::nullopt, c.tuning);
    const ScanLog twice = harness::RunDictionaryScan(c.data, kSource, 3, {}, std::nullopt, c.tuning, 2);
    ASSERT_FALSE(once.found.empty()) << c.name;
    Words expected = once.events;
    expected.insert(expected.end(), once.events.begin(), once.events.end());
    EXPECT_EQ(twice.events, expected) << c.name;
    EXPECT_EQ(twice.result.found, once.result.found) << c.name;
    EXPECT_TRUE(twice.result.Complete()) << c.name;
  }
}

TEST(DictionaryScanReading, ASecondRunOverAPipeFailsClearly) {
  const ScanLog once = harness::RunDictionaryScan(kUtf8List, kSource, 1, {.positional = false});
  const ScanLog twice =
      harness::RunDictionaryScan(kUtf8List, kSource, 1, {.positional = false}, std::nullopt, {}, 2);
  EXPECT_EQ(twice.events, once.events);
  EXPECT_EQ(twice.result.error, ScanError::kReadTwice);
  EXPECT_EQ(twice.result.found, 0);
  EXPECT_NE(twice.result.error.message().find("cannot be read again"), std::string::npos);
}

TEST(DictionaryScanReading, AListStartingWithPlainAsciiIsToldWhereItsFirstOtherByteStands) {
  struct Case {
    const char* name;
    std::string data;
    TextEncoding encoding;
    ReaderSpec readerSpec;
    harness::Tuning tuning;
    std::int64_t found = 3;  // КОТ ДУРЬ ПЕНСНЕ
  };
  const std::string utf8Late = AsciiWords(100'000) + kUtf8List;
  const std::string cp1251Late = AsciiWords(100'000) + cp1251::FromUtf8(kUtf8List);
  const std::string atPieceStart = AsciiWords(64 * 1024) + kUtf8List;
  const std::string veryLate = AsciiWords(300'000) + kUtf8List + AsciiWords(100'000) + kUtf8List;
  constexpr std::size_t kPiece = 64 * 1024;
  const std::string cutByFirst = AsciiWords(kPiece - 1) + kUtf8List;
  const std::string cutByThird = AsciiWords(3 * kPiece - 1) + kUtf8List;
  const std::string cutByFifth = AsciiWords(5 * kPiece - 1) + kUtf8List;
  const std::string dashCutAfterOne = AsciiWords(2 * kPiece - 1) + "—\n" + kUtf8List;
  const std::string dashCutAfterTwo = AsciiWords(2 * kPiece - 2) + "—\n" + kUtf8List;
  const std::string cp1251AtEnd = AsciiWords(kPiece - 1) + cp1251::FromUtf8(kUtf8List);
  const Case cases[] = {
      {"UTF-8 after 100 KB of ASCII", utf8Late, TextEncoding::Utf8, {}, {}},
      {"Windows-1251 after 100 KB of ASCII", cp1251Late, TextEncoding::Cp1251, {}, {}},
      {"UTF-8 from the second piece on", atPieceStart, TextEncoding::Utf8, {}, {}},
      {"UTF-8 from a pipe", utf8Late, TextEncoding::Utf8, {.positional = false}, {}},
      {"UTF-8 on two threads", veryLate, TextEncoding::Utf8, {}, TwoThreads(), 6},
      {"Windows-1251 on two threads", cp1251Late, TextEncoding::Cp1251, {}, TwoThreads()},
      // The piece's only non-ASCII bytes begin a character its end cuts.
      {"UTF-8 cut by the first piece's end", cutByFirst, TextEncoding::Utf8, {}, {}},
      {"UTF-8 cut by a later piece's end", cutByThird, TextEncoding::Utf8, {}, {}},
      {"UTF-8 cut by a piece's end, from a pipe", cutByThird, TextEncoding::Utf8, {.positional = false}, {}},
      {"UTF-8 cut by a piece's end, on two threads", cutByFifth, TextEncoding::Utf8, {}, TwoThreads()},
      {"three-byte character cut after one byte", dashCutAfterOne, TextEncoding::Utf8, {}, {}},
      {"three-byte character cut after two bytes", dashCutAfterTwo, TextEncoding::Utf8, {}, {}},
      {"Windows-1251 letter at a piece's end", cp1251AtEnd, TextEncoding::Cp1251, {}, {}},
  };
  for (const Case& c : cases) {
    const ScanLog told =
        harness::RunDictionaryScan(c.data, kSource, 1000, c.readerSpec, std::nullopt, c.tuning);
    const ScanLog known =
        harness::RunDictionaryScan(c.data, kSource, 1000, c.readerSpec, c.encoding, c.tuning);
    EXPECT_EQ(harness::Difference(told, known), "") << c.name;
    EXPECT_EQ(told.result.found, c.found) << c.name;
  }
}

class StandardInputTest : public ::testing::Test {
 protected:
  TempDir dir_;
  const std::filesystem::path path_ = dir_ / "dictionary.txt";
};

// `{ head -c N >/dev/null; sostav-cli WORD -; } < file`: the dictionary is
// what follows the position, as cat would read it.
TEST_F(StandardInputTest, AFileIsReadFromWhereTheDescriptorStands) {
  // Windows-1251 words before the position: composable, and enough to tell
  // Windows-1251 if they were looked at.
  for (const std::size_t skipped : {std::size_t{1000}, std::size_t{17} << 20}) {
    std::string before;
    while (before.size() < skipped) before += cp1251::FromUtf8("ТОК СОК\n");
    before.resize(skipped);
    std::ofstream(path_, std::ios::binary) << before << kUtf8List;

    const int fd = ::open(path_.string().c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::lseek(fd, static_cast<off_t>(skipped), SEEK_SET), static_cast<off_t>(skipped));
    DictionaryScan scan;
    ASSERT_TRUE(scan.Open(DescriptorReader(fd)));
    EXPECT_EQ(scan.Size(), kUtf8List.size()) << skipped;
    EXPECT_EQ(scan.Encoding(), TextEncoding::Utf8) << skipped;
    Words found;
    std::vector<std::uint64_t> progress;
    CallbackSink sink([&](const FoundWord& word) { found.emplace_back(word.Cp1251()); },
                      [&](std::uint64_t position) { progress.push_back(position); });
    const ScanResult result = scan.Run({.word = kSource, .progressPeriod = 2}, sink);
    ::close(fd);
    EXPECT_EQ(found, (Words{cp1251::FromUtf8("КОТ"), cp1251::FromUtf8("ДУРЬ"), cp1251::FromUtf8("ПЕНСНЕ")}))
        << skipped;
    EXPECT_EQ(progress, (std::vector<std::uint64_t>{17, 39})) << skipped;  // after ПЕРЕЦ and ПЕНСНЕ
    EXPECT_TRUE(result.Complete()) << skipped;
  }
}
