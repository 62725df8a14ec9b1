// The Start command where it meets Qt's own ways or a POSIX file system: the
// rest is in start_behaviour_test.cc, run on every backend.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstring>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "search/report_texts.h"
#include "tests/platform/gui_testing.h"
#include "tests/ui/ui_test.h"

namespace {

using testing_gui::DialogAnswers;
using testing_gui::Press;

/// The words of the examples, one a line with Windows line ends: 32 bytes.
constexpr std::initializer_list<const char*> kWords = {"КОТ", "ПЕРЕЦ", "ДУРЬ", "ПЕНСНЕ", "ПАПА"};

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
};

TEST_F(StartCommandTest, WordIsUpperCasedWhateverWayItGotIn) {
  // Put in by the program, past the entry's own capitals.
  qt::Edit(MainForm->Edit1)->setText(QString::fromUtf8("пенсне"));
  ClickStart();
  EXPECT_EQ(Lines(), Cp1251Lines({"ПЕНСНЕ"}));
  EXPECT_EQ(MainForm->lCaption->Caption(), SearchCaption("ПЕНСНЕ"_cp1251, "Word.txt"));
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

/// While it lives, the process acts as the user nobody when it runs as
/// root (as CI runs the tests), since root reads every file.
class AsUnprivilegedUser {
 public:
  AsUnprivilegedUser() {
    if (::geteuid() != 0) return;
    const passwd* nobody = ::getpwnam("nobody");
    switched_ = nobody != nullptr && ::seteuid(nobody->pw_uid) == 0;
  }
  ~AsUnprivilegedUser() {
    if (switched_) {
      EXPECT_EQ(::seteuid(0), 0);
    }
  }
  AsUnprivilegedUser(const AsUnprivilegedUser&) = delete;
  AsUnprivilegedUser& operator=(const AsUnprivilegedUser&) = delete;

  bool Unprivileged() const { return ::geteuid() != 0; }

 private:
  bool switched_ = false;
};

TEST_F(StartCommandTest, DictionaryWithoutReadPermissionIsAnError) {
  // The folder open to all: it is the file that may not be read.
  ASSERT_EQ(::chmod(".", 0711), 0);
  ASSERT_EQ(::chmod("Word.txt", 0), 0);
  DialogAnswers answers({Press(QMessageBox::Ok)});
  {
    const AsUnprivilegedUser unprivileged;
    ASSERT_TRUE(unprivileged.Unprivileged());
    ClickStart();
  }
  ASSERT_TRUE(answers.AllAnswered());
  EXPECT_TRUE(answers.Seen()[0].text.contains(QString::fromUtf8("«Word.txt»: нет доступа")));
  ExpectRestored();
}

}  // namespace
