// The Start command end to end: through the word entry and the Start button,
// against dictionary files, with the list, labels and progress bar checked
// afterwards.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "search/byte_source.h"
#include "search/dictionary_scan.h"
#include "search/report_texts.h"
#include "tests/platform/gui_testing.h"
#include "tests/ui/ui_test.h"

namespace {

using testing_gui::CancelFileDialog;
using testing_gui::ChooseFile;
using testing_gui::DialogAnswers;
using testing_gui::Press;
using testing_gui::Type;

/// The words of the examples, one a line with Windows line ends: 32 bytes.
constexpr std::initializer_list<const char*> kWords = {"КОТ", "ПЕРЕЦ", "ДУРЬ", "ПЕНСНЕ", "ПАПА"};

/// What the window showed at one read of the dictionary.
struct Moment {
  bool hourglass;
  bool listVisible;
  bool listEnabled;
  bool captionSet;
  std::int64_t position;
};

/// Serves a dictionary from memory a little at a time, noting what the
/// window shows at each read; can fail or throw once `failAt` bytes are read,
/// and can claim any size.
class WatchedSource : public ByteSource {
 public:
  enum class Failure { None, ReadError, Exception };

  WatchedSource(std::string data, std::vector<Moment>* moments, Failure failure = Failure::None,
                std::uint64_t failAt = 0, std::optional<std::uint64_t> size = std::nullopt)
      : data_(std::move(data)), moments_(moments), failure_(failure), failAt_(failAt), size_(size) {}

  std::size_t Read(char* buffer, std::size_t size, std::error_code& error) override {
    const QCursor* cursor = QApplication::overrideCursor();
    moments_->push_back({cursor != nullptr && cursor->shape() == Qt::WaitCursor,
                         MainForm->OutPutWindow->Visible(), MainForm->OutPutWindow->Enabled(),
                         !MainForm->lCaption->Caption().empty(), MainForm->ProgressBar->Position()});
    if (failure_ != Failure::None && offset_ >= failAt_) {
      if (failure_ == Failure::Exception) throw std::runtime_error("the disk went away");
      error = std::make_error_code(std::errc::io_error);
      return 0;
    }
    std::size_t count = std::min<std::size_t>({size, 4096, data_.size() - offset_});
    if (failure_ != Failure::None) count = std::min<std::size_t>(count, failAt_ - offset_);
    std::memcpy(buffer, data_.data() + offset_, count);
    offset_ += count;
    return count;
  }

  std::optional<std::uint64_t> Size() const override { return size_ ? size_ : data_.size(); }

 private:
  std::string data_;
  std::vector<Moment>* moments_;
  Failure failure_;
  std::uint64_t failAt_;
  std::optional<std::uint64_t> size_;
  std::size_t offset_ = 0;
};

class StartCommandTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    WriteDictionary(QStringLiteral("Word.txt"), kWords);
  }

  static std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < MainForm->OutPutWindow->Lines->Count(); ++i) {
      lines.push_back(MainForm->OutPutWindow->Lines->Strings(i));
    }
    return lines;
  }

  static std::vector<std::string> Cp1251Lines(std::initializer_list<const char*> words) {
    std::vector<std::string> lines;
    for (const char* word : words) lines.push_back(cp1251::FromUtf8(word));
    return lines;
  }

  static void PressEnter() { QTest::keyClick(qt::Edit(MainForm->Edit1), Qt::Key_Return); }
  static void ClickStart() { QTest::mouseClick(qt::Button(MainForm->Button1), Qt::LeftButton); }

  static void SetWord(const char* utf8) {
    qt::Edit(MainForm->Edit1)->clear();
    Type(qt::Edit(MainForm->Edit1), QString::fromUtf8(utf8));
  }

  /// The window as every search leaves it: list shown, normal cursor, bar at 0.
  static void ExpectRestored() {
    EXPECT_TRUE(MainForm->OutPutWindow->Visible());
    EXPECT_TRUE(MainForm->OutPutWindow->Enabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(MainForm->ProgressBar->Position(), 0);
  }

  /// The labels and bar, to check that a failed command changed none of them.
  struct Outputs {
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
    std::string data;
    for (int i = 0; i < fillers; ++i) data += "ЯЯЯЯ\r\n"_cp1251;
    for (const char* word : kWords) data += cp1251::FromUtf8(word) + "\r\n";
    return data;
  }

  void UseSource(std::function<std::unique_ptr<ByteSource>()> make) {
    MainForm->OpenDictionary = [make](DictionaryScan& scan, const std::string&) {
      return scan.Open(make()) ? std::error_code() : std::make_error_code(std::errc::io_error);
    };
  }
};

TEST_F(StartCommandTest, EnterSearchesAndReports) {
  PressEnter();
  EXPECT_EQ(Lines(), Cp1251Lines({"КОТ", "ДУРЬ", "ПЕНСНЕ"}));
  EXPECT_EQ(
      MainForm->lCaption->Caption(),
      "Из слова ПЕРПЕНДИКУЛЯРНОСТЬ удалось составить (с помощью словаря Word.txt) следущие слова:"_cp1251);
  EXPECT_EQ(MainForm->TotalWords->Caption(), "Всего найдено: 3 слов"_cp1251);
  const std::string time = MainForm->TimeElapsed->Caption();
  EXPECT_TRUE(time.starts_with("Обработка заняла "_cp1251) && time.ends_with(" сек."_cp1251)) << time;
  EXPECT_EQ(MainForm->ProgressBar->Max(), 32);
  EXPECT_EQ(MainForm->ProgressBar->Min(), 0);
  ExpectRestored();
}

TEST_F(StartCommandTest, EnterRightAfterStartSearches) {
  // The Start button has the focus at first, and Enter clicks it.
  QWidget* focus = qt::Widget(MainForm)->focusWidget();
  ASSERT_NE(focus, nullptr);
  QTest::keyClick(focus, Qt::Key_Return);
  EXPECT_EQ(Lines(), Cp1251Lines({"КОТ", "ДУРЬ", "ПЕНСНЕ"}));
}

TEST_F(StartCommandTest, StartButtonSearchesAsEnterDoes) {
  ClickStart();
  EXPECT_EQ(Lines(), Cp1251Lines({"КОТ", "ДУРЬ", "ПЕНСНЕ"}));
  EXPECT_EQ(MainForm->TotalWords->Caption(), "Всего найдено: 3 слов"_cp1251);
  ExpectRestored();
}

TEST_F(StartCommandTest, SecondSearchReplacesTheFirst) {
  PressEnter();
  ASSERT_EQ(Lines().size(), 3u);
  SetWord("токарь");
  PressEnter();
  EXPECT_EQ(Lines(), Cp1251Lines({"КОТ"}));
  EXPECT_EQ(MainForm->TotalWords->Caption(), "Всего найдено: 1 слов"_cp1251);
  EXPECT_EQ(MainForm->lCaption->Caption(), SearchCaption("ТОКАРЬ"_cp1251, "Word.txt"));
}

TEST_F(StartCommandTest, WordIsUpperCasedWhateverWayItGotIn) {
  // Put in by the program, past the entry's own capitals.
  qt::Edit(MainForm->Edit1)->setText(QString::fromUtf8("пенсне"));
  ClickStart();
  EXPECT_EQ(Lines(), Cp1251Lines({"ПЕНСНЕ"}));
  EXPECT_EQ(MainForm->lCaption->Caption(), SearchCaption("ПЕНСНЕ"_cp1251, "Word.txt"));
}

TEST_F(StartCommandTest, EmptyWordFindsNothing) {
  qt::Edit(MainForm->Edit1)->clear();
  ClickStart();
  EXPECT_EQ(MainForm->lCaption->Caption(),
            "Из слова  удалось составить (с помощью словаря Word.txt) следущие слова:"_cp1251);
  EXPECT_EQ(Lines(), std::vector<std::string>{});
  EXPECT_EQ(MainForm->TotalWords->Caption(), "Всего найдено: 0 слов"_cp1251);
  ExpectRestored();
}

TEST_F(StartCommandTest, EntryLongerThanAWordBufferIsSearchedWhole) {
  std::string word;
  while (word.size() < 1000) word += "КОТДУРЬПЕНСНЕПАПАЦ"_cp1251;
  MainForm->Edit1->SetText(word);
  ClickStart();
  EXPECT_EQ(Lines(), Cp1251Lines({"КОТ", "ПЕРЕЦ", "ДУРЬ", "ПЕНСНЕ", "ПАПА"}));
  EXPECT_EQ(MainForm->lCaption->Caption(), SearchCaption(word, "Word.txt"));
}

TEST_F(StartCommandTest, Utf8DictionaryListsItsWordsInTheProgramsLetters) {
  QFile file(QStringLiteral("Word.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write("\xEF\xBB\xBF");
  file.write(QString::fromUtf8("КОТ\nЁЖ\nПЕНСНЕ\n").toUtf8());
  file.close();
  SetWord("пенсне кот");
  ClickStart();
  EXPECT_EQ(Lines(), Cp1251Lines({"КОТ", "ПЕНСНЕ"}));
}

TEST_F(StartCommandTest, MissingDictionaryDeclinedChangesNothingElse) {
  PressEnter();
  const Outputs before = Current();
  ASSERT_TRUE(QFile::remove(QStringLiteral("Word.txt")));

  {
    DialogAnswers declined({Press(QMessageBox::No)});
    ClickStart();
    ASSERT_TRUE(declined.AllAnswered());
    EXPECT_EQ(declined.Seen()[0].text, QString::fromUtf8("Отсутствует файл со словами.\nПродолжить?"));
    EXPECT_EQ(declined.Seen()[0].title, QString::fromUtf8("Ошибка"));
    EXPECT_EQ(declined.Seen()[0].buttons.size(), 2);
  }
  EXPECT_EQ(Lines(), std::vector<std::string>{});
  EXPECT_EQ(Current(), before);
  EXPECT_EQ(MainForm->DictionaryFile, "Word.txt");

  DialogAnswers cancelled({Press(QMessageBox::Yes), CancelFileDialog()});
  ClickStart();
  EXPECT_TRUE(cancelled.AllAnswered());
  EXPECT_EQ(Current(), before);
  EXPECT_EQ(MainForm->DictionaryFile, "Word.txt");
  ExpectRestored();
}

TEST_F(StartCommandTest, DictionaryChosenWhenMissingIsSearchedAndKept) {
  ASSERT_TRUE(QFile::remove(QStringLiteral("Word.txt")));
  const QString other = WriteDictionary(QStringLiteral("other.txt"), {"ПЕРЕЦ", "ДУРЬ", "КОТ"});
  const std::string otherCp1251 = cp1251::FromUtf8(other.toUtf8().constData());
  {
    DialogAnswers answers({Press(QMessageBox::Yes), ChooseFile(QStringLiteral("other.txt"))});
    PressEnter();
    ASSERT_TRUE(answers.AllAnswered());
  }
  EXPECT_EQ(MainForm->DictionaryFile, otherCp1251);
  EXPECT_EQ(Lines(), Cp1251Lines({"ДУРЬ", "КОТ"}));
  EXPECT_EQ(MainForm->lCaption->Caption(), SearchCaption("ПЕРПЕНДИКУЛЯРНОСТЬ"_cp1251, otherCp1251));
  EXPECT_NE(MainForm->lCaption->Caption().find("/.../other.txt"), std::string::npos);
  EXPECT_EQ(MainForm->ProgressBar->Max(), QFileInfo(other).size());

  // Later searches use it without asking.
  DialogAnswers none({});
  SetWord("кот");
  PressEnter();
  EXPECT_EQ(none.Unexpected(), 0);
  EXPECT_EQ(Lines(), Cp1251Lines({"КОТ"}));
}

TEST_F(StartCommandTest, DictionaryThatCannotBeOpenedIsAnErrorAndNothingElseChanges) {
  PressEnter();
  const Outputs before = Current();
  // A socket exists but cannot be opened, even by root (tests may run as root).
  ASSERT_TRUE(QFile::remove(QStringLiteral("Word.txt")));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, "Word.txt");
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

  DialogAnswers answers({Press(QMessageBox::Ok)});
  ClickStart();
  ::close(fd);
  ASSERT_TRUE(answers.AllAnswered());
  EXPECT_EQ(answers.Seen()[0].title, QString::fromUtf8("Ошибка"));
  EXPECT_TRUE(
      answers.Seen()[0].text.startsWith(QString::fromUtf8("Не удалось открыть файл со словами «Word.txt»: ")))
      << answers.Seen()[0].text.toStdString();
  EXPECT_EQ(Current(), before);
  EXPECT_EQ(MainForm->DictionaryFile, "Word.txt");
  ExpectRestored();
}

TEST_F(StartCommandTest, DictionaryWithoutReadPermissionIsAnError) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  ASSERT_EQ(::chmod("Word.txt", 0), 0);
  DialogAnswers answers({Press(QMessageBox::Ok)});
  ClickStart();
  ASSERT_TRUE(answers.AllAnswered());
  EXPECT_TRUE(answers.Seen()[0].text.contains(QString::fromUtf8("«Word.txt»: нет доступа")));
  ExpectRestored();
}

TEST_F(StartCommandTest, ReadErrorKeepsTheWordsFoundAndSaysTheSearchIsIncomplete) {
  PressEnter();
  ASSERT_FALSE(MainForm->TotalWords->Caption().empty());
  // Fails after ДУРЬ, well past the part read ahead to tell the encoding.
  const std::string data = BigDictionary(20000);
  const std::uint64_t failAt = data.find("ПЕНСНЕ"_cp1251);
  std::vector<Moment> moments;
  UseSource([&] {
    return std::make_unique<WatchedSource>(data, &moments, WatchedSource::Failure::ReadError, failAt);
  });
  DialogAnswers answers({Press(QMessageBox::Ok)});
  ClickStart();
  ASSERT_TRUE(answers.AllAnswered());
  EXPECT_EQ(answers.Seen()[0].title, QString::fromUtf8("Ошибка"));
  EXPECT_TRUE(answers.Seen()[0].text.contains(QString::fromUtf8("«Word.txt»")));
  EXPECT_TRUE(answers.Seen()[0].text.contains(QString::fromUtf8("«Word.txt»: ошибка ввода-вывода.")))
      << answers.Seen()[0].text.toStdString();
  EXPECT_EQ(Lines(), Cp1251Lines({"КОТ", "ДУРЬ"}));
  EXPECT_EQ(MainForm->TotalWords->Caption(), "");
  EXPECT_EQ(MainForm->TimeElapsed->Caption(), "");
  ExpectRestored();
}

TEST_F(StartCommandTest, HourglassAndHiddenListWhileTheBarFollowsTheReading) {
  MainForm->UpdatePeriod = 1;
  const std::string data = BigDictionary(30000);
  std::vector<Moment> moments;
  UseSource([&] { return std::make_unique<WatchedSource>(data, &moments); });
  ClickStart();
  EXPECT_EQ(Lines(), Cp1251Lines({"КОТ", "ДУРЬ", "ПЕНСНЕ"}));

  std::vector<Moment> scanning;
  std::copy_if(moments.begin(), moments.end(), std::back_inserter(scanning),
               [](const Moment& m) { return m.captionSet; });
  ASSERT_GT(scanning.size(), 10u);
  std::int64_t last = 0;
  for (const Moment& m : scanning) {
    EXPECT_TRUE(m.hourglass);
    EXPECT_FALSE(m.listVisible);
    EXPECT_FALSE(m.listEnabled);
    EXPECT_GE(m.position, last);
    last = m.position;
  }
  EXPECT_GT(last, static_cast<std::int64_t>(data.size() / 2));
  EXPECT_LE(last, static_cast<std::int64_t>(data.size()));
  ExpectRestored();
}

TEST_F(StartCommandTest, ExceptionDuringTheScanIsShownAndTheWindowRestored) {
  const std::string data = BigDictionary(30000);
  std::vector<Moment> moments;
  UseSource([&] {
    return std::make_unique<WatchedSource>(data, &moments, WatchedSource::Failure::Exception, 100000);
  });
  DialogAnswers answers({Press(QMessageBox::Ok)});
  ClickStart();
  ASSERT_TRUE(answers.AllAnswered());
  EXPECT_EQ(answers.Seen()[0].text, QStringLiteral("the disk went away"));
  ExpectRestored();
}

TEST_F(StartCommandTest, BarRunsOverADictionaryLargerThanItsIntRange) {
  constexpr std::uint64_t kSize = 5'000'000'000;
  std::vector<Moment> moments;
  UseSource([&] {
    return std::make_unique<WatchedSource>(BigDictionary(0), &moments, WatchedSource::Failure::None, 0,
                                           kSize);
  });
  ClickStart();
  EXPECT_EQ(Lines(), Cp1251Lines({"КОТ", "ДУРЬ", "ПЕНСНЕ"}));
  EXPECT_EQ(MainForm->ProgressBar->Max(), static_cast<std::int64_t>(kSize));
  EXPECT_LE(qt::Bar(MainForm->ProgressBar)->maximum(), INT_MAX);
  EXPECT_GT(qt::Bar(MainForm->ProgressBar)->maximum(), 1 << 20);
  ExpectRestored();
}

TEST_F(StartCommandTest, PeriodOfZeroStillSearches) {
  MainForm->UpdatePeriod = 0;
  ClickStart();
  EXPECT_EQ(Lines(), Cp1251Lines({"КОТ", "ДУРЬ", "ПЕНСНЕ"}));
  ExpectRestored();
}

}  // namespace
