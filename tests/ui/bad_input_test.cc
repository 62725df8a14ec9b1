// The window on bad input: each row a dictionary, a name chosen in the file
// dialog or a word typed, then the search from the Start button; what the
// window asks or reports and which words it lists. Qt only: many rows are
// POSIX's own files (pipes, sockets, devices, permissions), and the names are
// chosen in Qt's file dialog.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "base/cp1251.h"
#include "search/byte_reader.h"
#include "search/dictionary_scan.h"
#include "testing/memory_reader.h"
#include "tests/platform/gui_testing.h"
#include "tests/ui/ui_test.h"

namespace {

using testing_gui::DialogAnswers;
using testing_gui::Press;
using namespace std::string_literals;

/// Windows-1251 bytes of UTF-8 text.
std::string Cp(std::string_view utf8) { return cp1251::FromUtf8(utf8); }

void Write(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

/// КОТ, a filler of 240,000 bytes that nothing matches, then ДУРЬ.
std::string WordsAroundAFiller() {
  std::string data = Cp("КОТ\r\n");
  for (int i = 0; i < 40000; ++i) data += Cp("ЯЯЯЯ\r\n");
  return data + Cp("ДУРЬ\r\n");
}
constexpr std::uint64_t kFillerMiddle = 5 + 6 * 20000;  // a line start
constexpr std::uint64_t kPastTheFirstRead = 200'000;    // the scan reads 128 KiB at a time

/// Serves `data`; reads that reach `failAt` fail with EIO, every one or
/// only the first.
class FailingReader : public ByteReader {
 public:
  FailingReader(std::string data, std::uint64_t failAt, bool once)
      : data_(std::move(data)), failAt_(failAt), once_(once) {}

  std::size_t Read(char* buffer, std::size_t size, std::error_code& error) override {
    const std::size_t count = ReadAt(position_, buffer, size, error);
    position_ += count;
    return count;
  }
  std::optional<std::uint64_t> Size() const override { return data_.size(); }
  bool CanReadAt() const override { return true; }
  std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t size, std::error_code& error) override {
    const bool failing = !(once_ && failed_);
    if (failing && offset + size > failAt_) {
      if (offset >= failAt_) {
        failed_ = true;
        error = std::make_error_code(std::errc::io_error);
        return 0;
      }
      size = failAt_ - offset;
    }
    const std::size_t count = static_cast<std::size_t>(
        std::min<std::uint64_t>(size, data_.size() - std::min<std::uint64_t>(offset, data_.size())));
    std::memcpy(buffer, data_.data() + offset, count);
    return count;
  }

 private:
  std::string data_;
  std::uint64_t failAt_;
  bool once_;
  bool failed_ = false;
  std::uint64_t position_ = 0;
};

/// Serves `data`; a read that reaches `failAt` runs out of memory.
class OutOfMemoryReader : public MemoryReader {
 public:
  OutOfMemoryReader(std::string data, std::uint64_t failAt)
      : MemoryReader(std::move(data)), failAt_(failAt) {}

  std::size_t Read(char*, std::size_t, std::error_code&) override { throw std::bad_alloc(); }
  std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t size, std::error_code& error) override {
    if (offset + size > failAt_) throw std::bad_alloc();
    return MemoryReader::ReadAt(offset, buffer, size, error);
  }

 private:
  std::uint64_t failAt_;
};

/// A file that shrinks under the scan: the first read that reaches `cutAt`
/// truncates the file there first.
class ShrinkingFile : public ByteReader {
 public:
  ShrinkingFile(std::string path, std::unique_ptr<ByteReader> file, std::uint64_t cutAt)
      : path_(std::move(path)), file_(std::move(file)), cutAt_(cutAt) {}

  std::size_t Read(char* buffer, std::size_t size, std::error_code& error) override {
    Cut(position_ + size);
    const std::size_t count = file_->Read(buffer, size, error);
    position_ += count;
    return count;
  }
  std::optional<std::uint64_t> Size() const override { return file_->Size(); }
  std::optional<std::uint64_t> SizeNow() const override { return file_->SizeNow(); }
  bool CanReadAt() const override { return file_->CanReadAt(); }
  std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t size, std::error_code& error) override {
    Cut(offset + size);
    return file_->ReadAt(offset, buffer, size, error);
  }

 private:
  void Cut(std::uint64_t end) {
    if (cut_ || end <= cutAt_) return;
    cut_ = true;
    EXPECT_EQ(::truncate(path_.c_str(), static_cast<off_t>(cutAt_)), 0);
  }

  std::string path_;
  std::unique_ptr<ByteReader> file_;
  std::uint64_t cutAt_;
  bool cut_ = false;
  std::uint64_t position_ = 0;
};

/// Puts `source()` where the Start command opens the dictionary.
void UseSource(std::function<std::unique_ptr<ByteReader>()> source) {
  MainForm->OpenDictionary = [source](DictionaryScan& scan, const std::string&) {
    return scan.Open(source()) ? std::error_code() : std::make_error_code(std::errc::io_error);
  };
}

/// Selects the file `name` in the file dialog once the dialog lists it, then
/// presses Open. (Typing it key by key would split a character beyond
/// U+FFFF in two.)
DialogAnswers::Answer ChooseListedFile(const QString& name) {
  return [name](QWidget* dialog) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(files, nullptr);
    auto* model = files->findChild<QFileSystemModel*>();
    auto* edit = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = files->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (model == nullptr || edit == nullptr || buttons == nullptr) {
      ADD_FAILURE() << "not Qt's file dialog";
      files->reject();
      return;
    }
    const QString path = QDir::current().absoluteFilePath(name);
    EXPECT_TRUE(testing_gui::WaitFor([&] { return model->index(path).isValid(); })) << "not listed";
    // As a click on it in the list: it replaces the file the dialog had
    // selected, also once the dialog has read its folder.
    EXPECT_TRUE(testing_gui::WaitFor([&] {
      if (files->selectedFiles() == QStringList{path}) return true;
      for (auto* view : files->findChildren<QAbstractItemView*>()) view->clearSelection();
      edit->setText(name);  // Qt leaves it alone while it has the focus
      files->selectFile(name);
      return false;
    })) << files->selectedFiles().join(u' ').toStdString();
    QAbstractButton* open = buttons->button(QDialogButtonBox::Open);
    if (open == nullptr || !open->isEnabled()) {
      ADD_FAILURE() << "cannot confirm " << name.toStdString();
      files->reject();
      return;
    }
    QTest::mouseClick(open, Qt::LeftButton);
  };
}

/// A bad input and what the window makes of it.
struct WindowBadInput {
  const char* name;
  std::function<void()> prepare;  ///< in the test's directory, with the window made
  std::vector<DialogAnswers::Answer> answers;
  const char* box;  ///< start of the first dialog's text (UTF-8); nullptr: no dialog
  std::vector<const char*> lines;
  const char* total;  ///< nullptr: no total (and no time) shown
  bool searched;      ///< the search ran and set the caption and the bar
};

std::ostream& operator<<(std::ostream& out, const WindowBadInput& row) { return out << row.name; }

constexpr const char* kCannotOpenASocket =
    "Не удалось открыть файл со словами «Word.txt»: это не обычный файл, а сокет";
constexpr const char* kCannotRead = "Не удалось дочитать файл со словами «Word.txt»: ошибка ввода-вывода.\n";

/// A socket exists but cannot be opened, even by root (tests may run as root).
int BindSocket(const char* name) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, name);
  EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  return fd;
}

int heldOpen = -1;  // a descriptor a row keeps open during its search

// Cuts Word.txt to its first line the first time the progress bar moves on
// screen (at most once a frame, so some way into the search).
bool cutWhenTheBarMoves = false;

/// Word.txt: КОТ, 24 MiB that nothing matches, ДУРЬ; searched through one
/// mapping of the whole file, in pieces of one block (slow enough to be
/// caught in the middle), and cut under the scan once the bar moves.
void CutUnderTheMappedScan() {
  std::string filler;
  for (int i = 0; i < 1 << 14; ++i) filler += Cp("ЯЯЯЯ\r\n");
  std::ofstream out("Word.txt", std::ios::binary);
  out << Cp("КОТ\r\n");
  for (std::size_t written = 0; written < 24u << 20; written += filler.size()) out << filler;
  out << Cp("ДУРЬ\r\n");
  out.close();
  MainForm->OpenDictionary = [](DictionaryScan& scan, const std::string& path) {
    scan::ScanOptions options;
    options.threads = 1;
    options.readSize = 64;
    options.mapWindowSize = 32u << 20;
    options.mapFrom = 0;
    scan.Tune(options);
    scan.Open(path);
    return scan.OpenError();
  };
  cutWhenTheBarMoves = true;
  QObject::connect(qt::Bar(MainForm->ProgressBar), &QProgressBar::valueChanged, [](int value) {
    if (value > 0 && std::exchange(cutWhenTheBarMoves, false)) {
      EXPECT_EQ(::truncate("Word.txt", 5), 0);
    }
  });
}

const WindowBadInput kWindowBadInputs[] = {
    {"Missing",
     [] {},
     {Press(QMessageBox::No)},
     "Отсутствует файл со словами.\nПродолжить?",
     {},
     nullptr,
     false},
    {"Unreadable",
     [] { heldOpen = BindSocket("Word.txt"); },
     {Press(QMessageBox::Ok)},
     kCannotOpenASocket,
     {},
     nullptr,
     false},
    // A folder is not a file: the window asks for one.
    {"Directory",
     [] { QDir().mkdir(QStringLiteral("Word.txt")); },
     {Press(QMessageBox::No)},
     "Отсутствует файл со словами.\nПродолжить?",
     {},
     nullptr,
     false},
    // It exists but cannot be reached (a link to itself, as a folder the user
    // may not enter): not missing, and the box tells why.
    {"Unreachable",
     [] { ASSERT_EQ(::symlink("Word.txt", "Word.txt"), 0); },
     {Press(QMessageBox::Ok)},
     "Не удалось открыть файл со словами «Word.txt»: слишком много символьных ссылок подряд",
     {},
     nullptr,
     false},
    // Refused at once: opening it would wait for a writer.
    {"FifoWithoutAWriter",
     [] { ASSERT_EQ(::mkfifo("Word.txt", 0600), 0); },
     {Press(QMessageBox::Ok)},
     "Не удалось открыть файл со словами «Word.txt»: это не обычный файл, а именованный канал",
     {},
     nullptr,
     false},
    {"FifoWithAWriter",
     [] {
       ASSERT_EQ(::mkfifo("Word.txt", 0600), 0);
       heldOpen = ::open("Word.txt", O_RDWR);
       const std::string words = Cp("КОТ ДУРЬ\n");
       ASSERT_EQ(::write(heldOpen, words.data(), words.size()), static_cast<ssize_t>(words.size()));
     },
     {Press(QMessageBox::Ok)},
     "Не удалось открыть файл со словами «Word.txt»: это не обычный файл, а именованный канал",
     {},
     nullptr,
     false},
    // Endless: they would keep the window busy for ever.
    {"DevZero",
     [] { ASSERT_EQ(::symlink("/dev/zero", "Word.txt"), 0); },
     {Press(QMessageBox::Ok)},
     "Не удалось открыть файл со словами «Word.txt»: это не обычный файл, а символьное устройство",
     {},
     nullptr,
     false},
    {"DevUrandom",
     [] { ASSERT_EQ(::symlink("/dev/urandom", "Word.txt"), 0); },
     {Press(QMessageBox::Ok)},
     "Не удалось открыть файл со словами «Word.txt»: это не обычный файл, а символьное устройство",
     {},
     nullptr,
     false},
    {"Empty", [] { Write("Word.txt", ""); }, {}, nullptr, {}, "Всего найдено: 0 слов", true},
    {"BlankOnly",
     [] { Write("Word.txt", " \t\r\n\n\v\f  \r\n"); },
     {},
     nullptr,
     {},
     "Всего найдено: 0 слов",
     true},
    // A word holding a zero byte is never listed.
    {"NulBytes",
     [] { Write("Word.txt", Cp("КОТ\0ДУРЬ\nЯ\0\nПЕНСНЕ\n"s)); },
     {},
     nullptr,
     {"ПЕНСНЕ"},
     "Всего найдено: 1 слов",
     true},
    {"CarriageReturns",
     [] { Write("Word.txt", Cp("КОТ\rДУРЬ\rПЕНСНЕ")); },
     {},
     nullptr,
     {"КОТ", "ДУРЬ", "ПЕНСНЕ"},
     "Всего найдено: 3 слов",
     true},
    {"Utf8ByteOrderMark",
     [] { Write("Word.txt", "\xEF\xBB\xBFКОТ\r\nДУРЬ\r\nПЕНСНЕ"); },
     {},
     nullptr,
     {"КОТ", "ДУРЬ", "ПЕНСНЕ"},
     "Всего найдено: 3 слов",
     true},
    {"NoFinalNewline",
     [] { Write("Word.txt", Cp("КОТ\nДУРЬ\nПЕНСНЕ")); },
     {},
     nullptr,
     {"КОТ", "ДУРЬ", "ПЕНСНЕ"},
     "Всего найдено: 3 слов",
     true},
    {"TokenLongerThanAnyWord",
     [] { Write("Word.txt", Cp("КОТ\n") + std::string(1 << 20, Cp("К")[0]) + Cp("\nДУРЬ")); },
     {},
     nullptr,
     {"КОТ", "ДУРЬ"},
     "Всего найдено: 2 слов",
     true},
    {"ReadErrorAtTheStart",
     [] {
       Write("Word.txt", "");
       UseSource([] { return std::make_unique<FailingReader>(WordsAroundAFiller(), 0, false); });
     },
     {Press(QMessageBox::Ok)},
     kCannotRead,
     {},
     nullptr,
     true},
    {"TransientReadErrorAtTheStart",
     [] {
       Write("Word.txt", "");
       UseSource([] { return std::make_unique<FailingReader>(WordsAroundAFiller(), 0, true); });
     },
     {Press(QMessageBox::Ok)},
     kCannotRead,
     {},
     nullptr,
     true},
    {"ReadErrorInTheMiddle",
     [] {
       Write("Word.txt", "");
       UseSource([] { return std::make_unique<FailingReader>(WordsAroundAFiller(), kFillerMiddle, false); });
     },
     {Press(QMessageBox::Ok)},
     kCannotRead,
     {"КОТ"},
     nullptr,
     true},
    // Cut ahead of the scan: the words before the cut, then the error, as
    // when it is mapped.
    {"TruncatedDuringTheScan",
     [] {
       Write("Word.txt", WordsAroundAFiller());
       MainForm->OpenDictionary = [](DictionaryScan& scan, const std::string& path) {
         std::error_code error;
         auto file = OpenFileReader(path, error, FileKinds::RegularFilesOnly);
         if (file) scan.Open(std::make_unique<ShrinkingFile>(path, std::move(file), kFillerMiddle));
         return error;
       };
     },
     {Press(QMessageBox::Ok)},
     "Не удалось дочитать файл со словами «Word.txt»: файл стал короче, пока его читали",
     {"КОТ"},
     nullptr,
     true},
    // Out of memory: the words found before stay, the window goes on.
    {"OutOfMemory",
     [] {
       Write("Word.txt", "");
       UseSource([] { return std::make_unique<OutOfMemoryReader>(WordsAroundAFiller(), kPastTheFirstRead); });
     },
     {Press(QMessageBox::Ok)},
     "Не удалось дочитать файл со словами «Word.txt»: недостаточно памяти",
     {"КОТ"},
     nullptr,
     true},
    // A mapped file cut under the scan: the words before, then the error.
    {"CutUnderTheMappedScan",
     CutUnderTheMappedScan,
     {Press(QMessageBox::Ok)},
     "Не удалось дочитать файл со словами «Word.txt»: файл стал короче, пока его читали",
     {"КОТ"},
     nullptr,
     true},
    // The file chosen is the file searched, whatever its name; the caption
    // shows what Windows-1251 cannot as "?".
    {"NameOutsideWindows1251ChosenInTheDialog",
     [] {
       Write("😀.txt", Cp("ДУРЬ"));
       Write("?.txt", Cp("КОТ"));
     },
     {Press(QMessageBox::Yes), ChooseListedFile(QString::fromUtf8("😀.txt"))},
     "Отсутствует файл со словами.\nПродолжить?",
     {"ДУРЬ"},
     "Всего найдено: 1 слов",
     true},
    // The entry refuses what it cannot search: the word is what it shows.
    {"WordWithACharacterOutsideWindows1251",
     [] {
       Write("Word.txt", Cp("КОТ\n?\nТОК?\n"));
       qt::Edit(MainForm->Edit1)->clear();
       testing_gui::Type(qt::Edit(MainForm->Edit1), QString::fromUtf8("кот😀"));
     },
     {},
     nullptr,
     {"КОТ"},
     "Всего найдено: 1 слов",
     true},
    // Qt's entry keeps 32,767 characters unless told otherwise.
    {"PasteLongerThan32767Characters",
     [] {
       Write("Word.txt", Cp("Б\n"));
       qt::Edit(MainForm->Edit1)->clear();
       qt::Edit(MainForm->Edit1)->insert(QString(40000, QChar(0x0410)) + QChar(0x0411));  // А...АБ
     },
     {},
     nullptr,
     {"Б"},
     "Всего найдено: 1 слов",
     true},
};

class WindowBadInputTest : public UiTest, public testing::WithParamInterface<WindowBadInput> {
 protected:
  void TearDown() override {
    if (heldOpen >= 0) ::close(heldOpen);
    heldOpen = -1;
    UiTest::TearDown();
  }
};

TEST_P(WindowBadInputTest, Row) {
  const WindowBadInput& row = GetParam();
  row.prepare();
  // Should the window open a pipe after all, a writer comes and goes after
  // 3 s, so that the row fails instead of hanging.
  std::atomic<bool> done{false};
  std::thread rescue;
  if (row.name == "FifoWithoutAWriter"s) {
    rescue = std::thread(
        [&done, path = QDir::current().absoluteFilePath(QStringLiteral("Word.txt")).toStdString()] {
          for (int i = 0; i < 300 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
          const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
          if (fd >= 0) ::close(fd);
        });
  }
  {
    DialogAnswers answers(row.answers);
    QTest::mouseClick(qt::Button(MainForm->Button1), Qt::LeftButton);
    EXPECT_TRUE(answers.AllAnswered());
    if (row.box == nullptr) {
      EXPECT_TRUE(answers.Seen().empty());
    } else if (!answers.Seen().empty()) {
      EXPECT_EQ(answers.Seen()[0].title, QString::fromUtf8("Ошибка"));
      EXPECT_TRUE(answers.Seen()[0].text.startsWith(QString::fromUtf8(row.box)))
          << answers.Seen()[0].text.toStdString();
    }
  }
  done = true;
  if (rescue.joinable()) rescue.join();

  std::vector<std::string> lines, expected;
  for (std::size_t i = 0; i < MainForm->OutPutWindow->Lines->Count(); ++i) {
    lines.push_back(MainForm->OutPutWindow->Lines->Strings(i));
  }
  for (const char* word : row.lines) expected.push_back(cp1251::FromUtf8(word));
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(MainForm->TotalWords->Caption(), row.total != nullptr ? cp1251::FromUtf8(row.total) : "");
  EXPECT_EQ(MainForm->TimeElapsed->Caption().empty(), row.total == nullptr);
  EXPECT_EQ(MainForm->lCaption->Caption().empty(), !row.searched);
  if (!row.searched) {
    EXPECT_EQ(MainForm->ProgressBar->Max(), 100);
  }
  EXPECT_TRUE(MainForm->OutPutWindow->Visible());
  EXPECT_TRUE(MainForm->OutPutWindow->Enabled());
  EXPECT_EQ(MainForm->ProgressBar->Position(), 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, WindowBadInputTest, testing::ValuesIn(kWindowBadInputs),
                         [](const testing::TestParamInfo<WindowBadInput>& info) {
                           return std::string(info.param.name);
                         });

// Through the menu command, and back: each choice is the file searched, and
// the name shown with "?" follows the latest choice.
using DialogChoiceTest = UiTest;

TEST_F(DialogChoiceTest, FileChosenByANameOutsideWindows1251IsTheFileSearched) {
  Write("😀.txt", Cp("ДУРЬ"));
  Write("?.txt", Cp("КОТ"));
  const auto choose = [](const char* name) {
    DialogAnswers answers({ChooseListedFile(QString::fromUtf8(name))});
    ChooseFileMenu(MainForm->N3);
    ASSERT_TRUE(testing_gui::WaitFor([&] { return answers.AllAnswered(); }));
  };
  const auto search = [] {
    QTest::mouseClick(qt::Button(MainForm->Button1), Qt::LeftButton);
    return MainForm->OutPutWindow->Lines->Count() == 1 ? MainForm->OutPutWindow->Lines->Strings(0) : "";
  };
  choose("😀.txt");
  EXPECT_TRUE(MainForm->DictionaryFile.ends_with("/?.txt")) << MainForm->DictionaryFile;
  EXPECT_EQ(search(), Cp("ДУРЬ"));
  EXPECT_NE(MainForm->lCaption->Caption().find("/.../?.txt"), std::string::npos);
  choose("?.txt");
  EXPECT_EQ(search(), Cp("КОТ"));
  choose("😀.txt");
  EXPECT_EQ(search(), Cp("ДУРЬ"));
}

}  // namespace
