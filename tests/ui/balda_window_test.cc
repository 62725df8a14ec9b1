// The window of Балда, driven through its Qt widgets (Qt only): the
// dictionaries it refuses that are POSIX's own, a named pipe, a device and a
// file that fails at its first read. The moves found, the sizes, the cells'
// letters and colours and the other refusals are tested on both backends
// through the window driver (balda_behaviour_test.cc).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <string>

#include "base/cp1251.h"
#include "testing/temp_dir.h"
#include "tests/platform/gui_testing.h"
#include "ui/Unit3.h"

namespace {

using testing_gui::DialogAnswers;
using testing_gui::Press;

class BaldaWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    previousDir_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_));
    // БАЛДА is the start word the window opens with; ЛАДА needs a corner step.
    std::ofstream("Word.txt", std::ios::binary) << cp1251::FromUtf8("БАЛДА\r\nБАЛ\r\nЛАДА\r\n");
    Application->CreateForm(BaldaForm);
    BaldaForm->Show();
  }
  void TearDown() override {
    delete BaldaForm;
    BaldaForm = nullptr;
    QDir::setCurrent(previousDir_);
  }

  static void FindMoves() { QTest::mouseClick(qt::Button(BaldaForm->Button1), Qt::LeftButton); }

  TempDir temp_;
  const QString dir_ = QString::fromStdString(temp_.path().string());
  QString previousDir_;
};

TEST_F(BaldaWindowTest, RefusesADictionaryThatIsNoRegularFile) {
  struct Row {
    std::function<void()> prepare;
    const char* message;
  };
  const Row rows[] = {
      // As the main window: opening a pipe would wait for a writer, a device
      // would never end, and the window takes no input while it searches.
      {[] {
         ASSERT_EQ(::mkfifo("fifo.txt", 0600), 0);
         BaldaForm->DictionaryPath = "fifo.txt";
       },
       "Не удалось открыть файл со словами «fifo.txt»: это не обычный файл, а именованный канал"},
      {[] {
         ASSERT_EQ(::symlink("/dev/zero", "zero.txt"), 0);
         BaldaForm->DictionaryPath = "zero.txt";
       },
       "Не удалось открыть файл со словами «zero.txt»: это не обычный файл, а символьное устройство"},
      // A dictionary that fails at its first read: the moves of part of it would pass for all.
      {[] { BaldaForm->DictionaryPath = "/proc/self/mem"; },
       "Не удалось дочитать файл со словами «/proc/self/mem»: ошибка ввода-вывода"},
  };
  for (const Row& row : rows) {
    BaldaForm->FormCreate();
    BaldaForm->PlayedWords->SetText("");
    row.prepare();
    DialogAnswers answers({Press(QMessageBox::Ok)});
    FindMoves();
    ASSERT_TRUE(answers.AllAnswered()) << row.message;
    EXPECT_EQ(answers.Seen()[0].title, QString::fromUtf8("Ошибка"));
    EXPECT_EQ(answers.Seen()[0].text, QString::fromUtf8(row.message));
    EXPECT_EQ(BaldaForm->MovesList->Count(), 0);
  }
}

}  // namespace
