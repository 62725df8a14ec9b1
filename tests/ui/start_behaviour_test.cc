// The Start command end to end as a user gives it: through the word entry
// and the Start button, against dictionary files, with the list, labels and
// progress bar checked afterwards. Written once against the window driver
// and run on every backend of the form layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "search/byte_reader.h"
#include "search/dictionary_scan.h"
#include "search/report_texts.h"
#include "tests/ui/window_behaviour_fixture.h"

namespace {

/// The words of the examples, one a line with Windows line ends: 32 bytes.
constexpr std::initializer_list<std::string_view> kWords = {"КОТ"_cp1251, "ПЕРЕЦ"_cp1251, "ДУРЬ"_cp1251,
                                                            "ПЕНСНЕ"_cp1251, "ПАПА"_cp1251};

/// What the window showed at one read of the dictionary.
struct Moment {
  bool hourglass;
  bool listVisible;
  bool listEnabled;
  // True once the caption label holds text, which the hourglass test uses to keep only the reads
  // made after the search began showing its result.
  bool captionSet;
  std::int64_t position;
};

/// Serves a dictionary from memory a little at a time, noting what the
/// window shows at each read; can fail or throw once `failAt` bytes are read.
class WatchedReader : public ByteReader {
 public:
  // None serves every byte; ReadError makes the read at failAt report io_error and return 0;
  // Exception makes that read throw instead.
  enum class Failure { None, ReadError, Exception };

  // The vector of moments is not owned and must outlive the reader; the tests keep it on their
  // stack and capture it by reference.
  WatchedReader(std::string data, std::vector<Moment>* moments, Failure failure = Failure::None,
                std::uint64_t failAt = 0)
      : data_(std::move(data)), moments_(moments), failure_(failure), failAt_(failAt) {}

  // The moment is recorded before the failure check, so the failing read is noted too.
  std::size_t Read(char* buffer, std::size_t size, std::error_code& error) override {
    moments_->push_back({drive::ShownCursor() == crHourGlass, MainForm->OutPutWindow->Visible(),
                         MainForm->OutPutWindow->Enabled(), !MainForm->lCaption->Caption().empty(),
                         MainForm->ProgressBar->Position()});
    if (failure_ != Failure::None && offset_ >= failAt_) {
      if (failure_ == Failure::Exception) throw std::runtime_error("the disk went away");
      error = std::make_error_code(std::errc::io_error);
      return 0;
    }
    // At most 4096 bytes a read, so even a small dictionary gives the window many reads to be
    // watched at; at the end the count is 0.
    std::size_t count = std::min<std::size_t>({size, 4096, data_.size() - offset_});
    // Stops exactly at failAt: with failAt 10000 and offset 8192 a request of 65536 serves
    // min(65536, 4096, rest) = 4096, then min(4096, 1808) = 1808, and the next call fails.
    if (failure_ != Failure::None) count = std::min<std::size_t>(count, failAt_ - offset_);
    std::memcpy(buffer, data_.data() + offset_, count);
    offset_ += count;
    return count;
  }

  // The full length even when a failure will cut the reading short, as the bar's maximum needs it
  // before any read.
  std::optional<std::uint64_t> Size() const override { return data_.size(); }

 private:
  std::string data_;
  std::vector<Moment>* moments_;
  Failure failure_;
  std::uint64_t failAt_;
  std::size_t offset_ = 0;
};

class StartBehaviourTest : public WindowBehaviourTest {
 protected:
  void SetUp() override {
    WindowBehaviourTest::SetUp();
    WriteDictionary(kWords);
  }

  static std::vector<std::string> Shown() { return drive::ListLines(MainForm->OutPutWindow); }

  static void PressEnter() { drive::Press(MainForm->Edit1, drive::Key::Enter); }
  static void ClickStart() { drive::Click(MainForm->Button1); }

  static void SetWord(std::string_view word) {
    drive::Clear(MainForm->Edit1);
    drive::Type(MainForm->Edit1, word);
  }

  /// The window as every search leaves it: list shown, normal cursor, bar at 0.
  static void ExpectRestored() {
    EXPECT_TRUE(MainForm->OutPutWindow->Visible());
    EXPECT_TRUE(MainForm->OutPutWindow->Enabled());
    EXPECT_EQ(drive::ShownCursor(), crDefault);
    EXPECT_EQ(MainForm->ProgressBar->Position(), 0);
  }

  /// The labels and bar, to check that a failed command changed none of them.
  struct Outputs {
    // The defaulted == compares all four members, so one EXPECT_EQ shows that no label and not the
    // bar's maximum changed.
    std::string caption, total, time;
    std::int64_t max;
    bool operator==(const Outputs&) const = default;
  };
  static Outputs Current() {
    return {MainForm->lCaption->Caption(), MainForm->TotalWords->Caption(), MainForm->TimeElapsed->Caption(),
            MainForm->ProgressBar->Max()};
  }

  /// A dictionary of `fillers` words that nothing matches, then the example words.
  static std::string BigDictionary(int fillers) {
    // Each filler is 6 bytes, so 20000 fillers put КОТ at 120000 and the 32 bytes of the examples
    // after it.
    std::string data;
    for (int i = 0; i < fillers; ++i) data += "ЯЯЯЯ\r\n"_cp1251;
    for (const std::string_view word : kWords) data += std::string(word) + "\r\n";
    return data;
  }

  // Replaces the form's opener so the scan reads from the reader `make` builds; the file name
  // passed in is ignored, so captions and error texts still name Word.txt, and `make` runs once
  // for each opening.
  static void UseSource(std::function<std::unique_ptr<ByteReader>()> make) {
    MainForm->OpenDictionary = [make](DictionaryScan& scan, const std::string&) {
      return scan.Open(make()) ? std::error_code() : std::make_error_code(std::errc::io_error);
    };
  }
};

TEST_F(StartBehaviourTest, EnterSearchesAndReports) {
  PressEnter();
  // In the dictionary's order; ПЕРЕЦ and ПАПА cannot be made from the starting word and are left
  // out.
  EXPECT_EQ(Shown(), Lines({"КОТ"_cp1251, "ДУРЬ"_cp1251, "ПЕНСНЕ"_cp1251}));
  EXPECT_EQ(
      MainForm->lCaption->Caption(),
      "Из слова ПЕРПЕНДИКУЛЯРНОСТЬ удалось составить (с помощью словаря Word.txt) следущие слова:"_cp1251);
  EXPECT_EQ(MainForm->TotalWords->Caption(), "Всего найдено: 3 слов"_cp1251);
  const std::string time = MainForm->TimeElapsed->Caption();
  EXPECT_TRUE(time.starts_with("Обработка заняла "_cp1251) && time.ends_with(" сек."_cp1251)) << time;
  // The bar's range is the dictionary's size in bytes: the 32 of kWords.
  EXPECT_EQ(MainForm->ProgressBar->Max(), 32);
  EXPECT_EQ(MainForm->ProgressBar->Min(), 0);
  ExpectRestored();
}

TEST_F(StartBehaviourTest, EnterRightAfterStartSearches) {
  // The Start button has the focus at first, and Enter clicks it.
  ASSERT_TRUE(drive::Focused(MainForm->Button1));
  drive::Press(MainForm->Button1, drive::Key::Enter);
  EXPECT_EQ(Shown(), Lines({"КОТ"_cp1251, "ДУРЬ"_cp1251, "ПЕНСНЕ"_cp1251}));
}

TEST_F(StartBehaviourTest, StartButtonSearchesAsEnterDoes) {
  ClickStart();
  EXPECT_EQ(Shown(), Lines({"КОТ"_cp1251, "ДУРЬ"_cp1251, "ПЕНСНЕ"_cp1251}));
  EXPECT_EQ(MainForm->TotalWords->Caption(), "Всего найдено: 3 слов"_cp1251);
  ExpectRestored();
}

// The second search clears the list before filling it, so only КОТ remains rather than four lines.
TEST_F(StartBehaviourTest, SecondSearchReplacesTheFirst) {
  PressEnter();
  ASSERT_EQ(Shown().size(), 3u);
  SetWord("токарь"_cp1251);
  PressEnter();
  EXPECT_EQ(Shown(), Lines({"КОТ"_cp1251}));
  EXPECT_EQ(MainForm->TotalWords->Caption(), "Всего найдено: 1 слов"_cp1251);
  EXPECT_EQ(MainForm->lCaption->Caption(), SearchCaption("ТОКАРЬ"_cp1251, "Word.txt"));
}

// An empty entry still runs the search; the caption shows the empty word as two spaces together
// and the total is 0.
TEST_F(StartBehaviourTest, EmptyWordFindsNothing) {
  drive::Clear(MainForm->Edit1);
  ClickStart();
  EXPECT_EQ(MainForm->lCaption->Caption(),
            "Из слова  удалось составить (с помощью словаря Word.txt) следущие слова:"_cp1251);
  EXPECT_EQ(Shown(), std::vector<std::string>{});
  EXPECT_EQ(MainForm->TotalWords->Caption(), "Всего найдено: 0 слов"_cp1251);
  ExpectRestored();
}

// The 18-letter block is repeated until at least 1000 bytes: 56 times, 1008 bytes, holding the
// letters of every example word, so all five are listed.
TEST_F(StartBehaviourTest, EntryLongerThanAWordBufferIsSearchedWhole) {
  std::string word;
  while (word.size() < 1000) word += "КОТДУРЬПЕНСНЕПАПАЦ"_cp1251;
  MainForm->Edit1->SetText(word);
  ClickStart();
  EXPECT_EQ(Shown(), Lines(kWords));
  EXPECT_EQ(MainForm->lCaption->Caption(), SearchCaption(word, "Word.txt"));
}

// A byte-order mark and bare line feeds; ЁЖ is left out because the entry holds neither letter,
// and the others are shown in Windows-1251.
TEST_F(StartBehaviourTest, Utf8DictionaryListsItsWordsInTheProgramsLetters) {
  std::ofstream("Word.txt", std::ios::binary | std::ios::trunc) << "\xEF\xBB\xBF"
                                                                << "КОТ\nЁЖ\nПЕНСНЕ\n";
  SetWord("пенсне кот"_cp1251);
  ClickStart();
  EXPECT_EQ(Shown(), Lines({"КОТ"_cp1251, "ПЕНСНЕ"_cp1251}));
}

// A dictionary in UTF-8 lists the same words as the same list in Windows-1251.
TEST_F(StartBehaviourTest, SameListInBothEncodingsGivesTheSameWords) {
  // CRLF ends, a space and a tab between words, a repeated КОТ and a last line with no line end,
  // all written in three encodings.
  const std::string inCp1251{"КОТ\r\nЁЖ\r\nПЕРЕЦ\r\nДУРЬ ТОК\tПЕНСНЕ\r\nКОТ\r\nЁЛКА\r\nПАПА\r\nРОТ"_cp1251};
  std::ofstream("cp1251.txt", std::ios::binary) << inCp1251;
  std::ofstream("utf8.txt", std::ios::binary) << cp1251::ToUtf8(inCp1251);
  std::ofstream("utf8-bom.txt", std::ios::binary) << "\xEF\xBB\xBF" << cp1251::ToUtf8(inCp1251);
  // Sets the file to read and searches with whatever the entry holds, so the three files answer
  // the same word.
  const auto search = [](const char* dictionary) {
    MainForm->DictionaryFile = dictionary;
    PressEnter();
    return Shown();
  };
  for (const std::string_view word : {"перпендикулярность"_cp1251, "ёжик рот"_cp1251, "ёлка"_cp1251}) {
    SetWord(word);
    const auto expected = search("cp1251.txt");
    EXPECT_FALSE(expected.empty()) << word;
    EXPECT_EQ(search("utf8.txt"), expected) << word;
    EXPECT_EQ(search("utf8-bom.txt"), expected) << word;
    // TotalsText gives the totals caption for a count, so the total must match the size of the
    // list shown.
    EXPECT_EQ(MainForm->TotalWords->Caption(), TotalsText(static_cast<std::int64_t>(expected.size())));
  }
}

// The form's state after one search, kept so that both a declined question and a cancelled file
// choice can be shown to change no label.
TEST_F(StartBehaviourTest, MissingDictionaryDeclinedOrNotChosenChangesNothingElse) {
  PressEnter();
  const Outputs before = Current();
  std::filesystem::remove("Word.txt");

  {
    drive::DialogAnswers declined({TMsgResult::No});
    ClickStart();
    ASSERT_EQ(declined.Seen().size(), 1u);
    EXPECT_EQ(declined.Seen()[0].text, "Отсутствует файл со словами.\nПродолжить?"_cp1251);
    EXPECT_EQ(declined.Seen()[0].title, "Ошибка"_cp1251);
    EXPECT_EQ(declined.Seen()[0].buttons, 2);
  }
  // Declining still empties the list, while the labels and bar keep what the first search left.
  EXPECT_EQ(Shown(), std::vector<std::string>{});
  EXPECT_EQ(Current(), before);
  EXPECT_EQ(MainForm->DictionaryFile, "Word.txt");

  // Yes to the question, then a cancelled file dialog: two boxes, and the dictionary name stays
  // Word.txt.
  drive::DialogAnswers cancelled({TMsgResult::Yes, drive::Answer::CancelFile()});
  ClickStart();
  EXPECT_EQ(cancelled.Seen().size(), 2u);
  EXPECT_EQ(Current(), before);
  EXPECT_EQ(MainForm->DictionaryFile, "Word.txt");
  ExpectRestored();
}

TEST_F(StartBehaviourTest, DictionaryChosenWhenMissingIsSearchedAndKept) {
  std::filesystem::remove("Word.txt");
  const std::filesystem::path other =
      WriteDictionary({"ПЕРЕЦ"_cp1251, "ДУРЬ"_cp1251, "КОТ"_cp1251}, "other.txt");
  // The chosen path is taken from its UTF-8 form into Windows-1251, the encoding the form keeps
  // its strings in.
  const std::string otherCp1251 = cp1251::FromUtf8(reinterpret_cast<const char*>(other.u8string().c_str()));
  {
    drive::DialogAnswers answers({TMsgResult::Yes, drive::Answer::OpenFile("other.txt")});
    PressEnter();
    ASSERT_EQ(answers.Seen().size(), 2u);
  }
  EXPECT_EQ(MainForm->DictionaryFile, otherCp1251);
  EXPECT_EQ(Shown(), Lines({"ДУРЬ"_cp1251, "КОТ"_cp1251}));
  EXPECT_EQ(MainForm->lCaption->Caption(), SearchCaption("ПЕРПЕНДИКУЛЯРНОСТЬ"_cp1251, otherCp1251));
  const std::string separator(1, static_cast<char>(std::filesystem::path::preferred_separator));
  // The caption shortens the long path to a separator, three dots and a separator before the
  // file's name.
  EXPECT_NE(MainForm->lCaption->Caption().find(separator + "..." + separator + "other.txt"),
            std::string::npos);
  // The bar's range follows the chosen file's size, not Word.txt's.
  EXPECT_EQ(MainForm->ProgressBar->Max(), static_cast<std::int64_t>(std::filesystem::file_size(other)));

  // Later searches use it without asking.
  drive::DialogAnswers none({});
  SetWord("кот"_cp1251);
  PressEnter();
  EXPECT_TRUE(none.Seen().empty());
  EXPECT_EQ(Shown(), Lines({"КОТ"_cp1251}));
}

TEST_F(StartBehaviourTest, ReadErrorKeepsTheWordsFoundAndSaysTheSearchIsIncomplete) {
  PressEnter();
  ASSERT_FALSE(MainForm->TotalWords->Caption().empty());
  // Fails after ДУРЬ, well past the part read ahead to tell the encoding.
  const std::string data = BigDictionary(20000);
  // At 120018, the start of ПЕНСНЕ: 120000 bytes of fillers plus КОТ (5) and ПЕРЕЦ (7) and ДУРЬ
  // (6), so only КОТ and ДУРЬ can be found.
  const std::uint64_t failAt = data.find("ПЕНСНЕ"_cp1251);
  std::vector<Moment> moments;
  UseSource([&] {
    return std::make_unique<WatchedReader>(data, &moments, WatchedReader::Failure::ReadError, failAt);
  });
  drive::DialogAnswers answers({TMsgResult::Ok});
  ClickStart();
  ASSERT_EQ(answers.Seen().size(), 1u);
  EXPECT_EQ(answers.Seen()[0].title, "Ошибка"_cp1251);
  EXPECT_NE(answers.Seen()[0].text.find("«Word.txt»: ошибка ввода-вывода."_cp1251), std::string::npos)
      << answers.Seen()[0].text;
  EXPECT_EQ(Shown(), Lines({"КОТ"_cp1251, "ДУРЬ"_cp1251}));
  // An unfinished search blanks the total and time rather than reporting a partial count.
  EXPECT_EQ(MainForm->TotalWords->Caption(), "");
  EXPECT_EQ(MainForm->TimeElapsed->Caption(), "");
  ExpectRestored();
}

// 30000 fillers make 180032 bytes, at least 44 reads of 4096, so more than 10 are expected after
// the caption is set.
TEST_F(StartBehaviourTest, HourglassAndHiddenListWhileTheBarFollowsTheReading) {
  MainForm->UpdatePeriod = 1;
  const std::string data = BigDictionary(30000);
  std::vector<Moment> moments;
  UseSource([&] { return std::make_unique<WatchedReader>(data, &moments); });
  ClickStart();
  EXPECT_EQ(Shown(), Lines({"КОТ"_cp1251, "ДУРЬ"_cp1251, "ПЕНСНЕ"_cp1251}));

  std::vector<Moment> scanning;
  std::copy_if(moments.begin(), moments.end(), std::back_inserter(scanning),
               [](const Moment& m) { return m.captionSet; });
  ASSERT_GT(scanning.size(), 10u);
  std::int64_t last = 0;
  // While reading, the hourglass shows, the list is hidden and disabled, and the bar never moves
  // back.
  for (const Moment& m : scanning) {
    EXPECT_TRUE(m.hourglass);
    EXPECT_FALSE(m.listVisible);
    EXPECT_FALSE(m.listEnabled);
    EXPECT_GE(m.position, last);
    last = m.position;
  }
  // The bar has passed half the data by the last read, and never beyond its size.
  EXPECT_GT(last, static_cast<std::int64_t>(data.size() / 2));
  EXPECT_LE(last, static_cast<std::int64_t>(data.size()));
  ExpectRestored();
}

TEST_F(StartBehaviourTest, ExceptionDuringTheScanIsShownAndTheWindowRestored) {
  const std::string data = BigDictionary(30000);
  std::vector<Moment> moments;
  // 100000 lies within the 180032 bytes, so the throw happens mid-scan; its message is shown as
  // the box's text unchanged.
  UseSource([&] {
    return std::make_unique<WatchedReader>(data, &moments, WatchedReader::Failure::Exception, 100000);
  });
  drive::DialogAnswers answers({TMsgResult::Ok});
  ClickStart();
  ASSERT_EQ(answers.Seen().size(), 1u);
  EXPECT_EQ(answers.Seen()[0].text, "the disk went away");
  ExpectRestored();
}

/// A dictionary of any size served at once: blanks, with КОТ at the end of
/// every 16 MiB. Notes, at each read, how far it has served and the part of
/// the bar its control shows.
class BlanksReader : public ByteReader {
 public:
  // 16 MiB, 16777216 bytes: a 5000000000-byte source holds 298 whole strides, hence 298 words.
  static constexpr std::uint64_t kStride = std::uint64_t{16} << 20;
  struct Seen {
    std::uint64_t served;
    double shown;
  };
  BlanksReader(std::uint64_t size, std::vector<Seen>* reads) : size_(size), reads_(reads) {}

  // Records the bar's shown position as a fraction of its shown maximum before serving, then fills
  // with blanks.
  std::size_t Read(char* buffer, std::size_t size, std::error_code&) override {
    const auto maximum = static_cast<double>(drive::ShownMaximum(MainForm->ProgressBar));
    reads_->push_back({offset_, static_cast<double>(drive::ShownPosition(MainForm->ProgressBar)) / maximum});
    const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(size, size_ - offset_));
    std::memset(buffer, ' ', count);
    // The bytes of each word that fall into this read.
    for (std::uint64_t word = offset_ / kStride * kStride + kStride - kWord.size(); word < offset_ + count;
         word += kStride) {
      // A word may straddle two reads; only its bytes inside this read are copied, as with offset
      // 16777213 taking the word's bytes 2 to 4.
      for (std::uint64_t at = std::max(word, offset_); at < std::min(word + kWord.size(), offset_ + count);
           ++at)
        buffer[at - offset_] = kWord[at - word];
    }
    offset_ += count;
    return count;
  }

  std::optional<std::uint64_t> Size() const override { return size_; }

 private:
  static constexpr std::string_view kWord = "КОТ\r\n"_cp1251;

  std::uint64_t size_;
  std::vector<Seen>* reads_;
  std::uint64_t offset_ = 0;
};

TEST_F(StartBehaviourTest, BarRunsOverADictionaryLargerThanItsIntRange) {
  // Five billion bytes, more than INT_MAX, so the bar's shown range must be scaled while Max()
  // keeps the true size.
  constexpr std::uint64_t kSize = 5'000'000'000;
  MainForm->UpdatePeriod = 1;
  std::vector<BlanksReader::Seen> reads;
  UseSource([&] { return std::make_unique<BlanksReader>(kSize, &reads); });
  ClickStart();
  EXPECT_EQ(Shown().size(), kSize / BlanksReader::kStride);
  EXPECT_EQ(MainForm->ProgressBar->Max(), static_cast<std::int64_t>(kSize));
  EXPECT_LE(drive::ShownMaximum(MainForm->ProgressBar), INT_MAX);
  EXPECT_GT(drive::ShownMaximum(MainForm->ProgressBar), 1 << 20);
  // The bar as shown half-way through the reading and at its end (the last
  // read finds the end): behind the reading by what the scan reads ahead
  // and by the moves held back to one a frame, never ahead of it.
  const auto halfWay =
      std::find_if(reads.begin(), reads.end(), [&](const auto& r) { return r.served >= kSize / 2; });
  ASSERT_NE(halfWay, reads.end());
  EXPECT_GT(halfWay->shown, 0.25);
  EXPECT_LE(halfWay->shown, 0.5);
  // The last read recorded is the one that served nothing, at the end.
  ASSERT_EQ(reads.back().served, kSize);
  EXPECT_GT(reads.back().shown, 0.75);
  EXPECT_LE(reads.back().shown, 1.0);
  ExpectRestored();
}

TEST_F(StartBehaviourTest, PeriodOfZeroStillSearches) {
  // A period of 0 must neither stop the search nor leave the window in its searching state.
  MainForm->UpdatePeriod = 0;
  ClickStart();
  EXPECT_EQ(Shown(), Lines({"КОТ"_cp1251, "ДУРЬ"_cp1251, "ПЕНСНЕ"_cp1251}));
  ExpectRestored();
}

}  // namespace
