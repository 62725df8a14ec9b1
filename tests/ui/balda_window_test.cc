// The window of Балда, driven through its widgets: the moves of the field
// typed in, a move shown on the field, and the positions it refuses.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <string>
#include <vector>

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

  static std::vector<std::string> Listed() {
    std::vector<std::string> items;
    for (int i = 0; i < BaldaForm->MovesList->Count(); ++i)
      items.push_back(cp1251::ToUtf8(BaldaForm->MovesList->Item(i)));
    return items;
  }

  static QColor Background(int row, int column) {
    return qt::Edit(BaldaForm->Cell(row, column))->palette().color(QPalette::Base);
  }

  TempDir temp_;
  const QString dir_ = QString::fromStdString(temp_.path().string());
  QString previousDir_;
};

TEST_F(BaldaWindowTest, ListsTheMovesOfTheFieldBestFirst) {
  EXPECT_EQ(BaldaForm->Caption(), cp1251::FromUtf8("Балда — ходы"));
  EXPECT_EQ(BaldaForm->FieldSize(), 5);
  FindMoves();
  EXPECT_EQ(Listed(), (std::vector<std::string>{"БАЛ б2=Б б2-б3-в3", "БАЛ б2=Л а3-б3-б2", "БАЛ б4=Б б4-б3-в3",
                                                "БАЛ б4=Л а3-б3-б4"}));
  EXPECT_EQ(BaldaForm->MovesCount->Caption(), cp1251::FromUtf8("Ходов: 4"));

  // Played words are left out; corner steps only when asked.
  testing_gui::Type(qt::Edit(BaldaForm->PlayedWords), QString::fromUtf8("бал"));
  FindMoves();
  EXPECT_EQ(Listed(), std::vector<std::string>{});
  EXPECT_EQ(BaldaForm->MovesCount->Caption(), cp1251::FromUtf8("Ходов нет"));
  QTest::mouseClick(qt::CheckBox(BaldaForm->Diagonal), Qt::LeftButton, {}, QPoint(6, 12));
  ASSERT_TRUE(BaldaForm->Diagonal->Checked());
  FindMoves();
  EXPECT_EQ(Listed(), (std::vector<std::string>{"ЛАДА в2=А в3-в2-г3-д3", "ЛАДА г2=А в3-г2-г3-д3",
                                                "ЛАДА в4=А в3-в4-г3-д3", "ЛАДА г4=А в3-г4-г3-д3"}));
}

// A list pasted one word a line, as the position file has it: the line
// ends separate the words as spaces do.
TEST_F(BaldaWindowTest, PlayedWordsPastedOneALine) {
  BaldaForm->Diagonal->SetChecked(true);
  qt::Edit(BaldaForm->PlayedWords)->insert(QString::fromUtf8("бал\r\nлада\n"));
  DialogAnswers answers({});
  FindMoves();
  EXPECT_TRUE(answers.Seen().empty());
  EXPECT_EQ(Listed(), std::vector<std::string>{});
  EXPECT_EQ(BaldaForm->MovesCount->Caption(), cp1251::FromUtf8("Ходов нет"));
}

TEST_F(BaldaWindowTest, ChoosingAMoveShowsItsCellAndChain) {
  FindMoves();
  const QColor plain = Background(0, 0);
  QListWidget* list = qt::ListWidget(BaldaForm->MovesList);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
  // БАЛ with Л put into б4: the letter shown as a hint, the cell left empty.
  EXPECT_EQ(BaldaForm->Cell(3, 1)->TextHint(), cp1251::FromUtf8("Л"));
  EXPECT_EQ(BaldaForm->Cell(3, 1)->Text(), "");
  EXPECT_EQ(Background(3, 1), QColor(Qt::yellow));
  EXPECT_EQ(Background(2, 0), QColor(Qt::cyan));
  EXPECT_EQ(Background(2, 1), QColor(Qt::cyan));
  EXPECT_EQ(Background(2, 2), plain);
  EXPECT_EQ(Background(1, 1), plain);
  // Another move moves the marks: two up, БАЛ with Л put into б2.
  QTest::keyClick(list, Qt::Key_Up);
  QTest::keyClick(list, Qt::Key_Up);
  EXPECT_EQ(BaldaForm->Cell(1, 1)->TextHint(), cp1251::FromUtf8("Л"));
  EXPECT_EQ(BaldaForm->Cell(3, 1)->TextHint(), "");
  EXPECT_EQ(Background(3, 1), plain);
}

TEST_F(BaldaWindowTest, ASizeOfItsOwnAndLettersOnly) {
  QComboBox* sizes = qt::ComboBox(BaldaForm->SizeBox);
  sizes->setFocus();
  {
    // Letters on the field: asked first, and kept when the answer is no.
    DialogAnswers answers({Press(QMessageBox::No)});
    QTest::keyClick(sizes, Qt::Key_Down);
    ASSERT_TRUE(answers.AllAnswered());
    EXPECT_EQ(answers.Seen()[0].text,
              QString::fromUtf8("Сменить размер поля? Все буквы на поле будут стёрты."));
  }
  EXPECT_EQ(BaldaForm->FieldSize(), 5);
  EXPECT_EQ(sizes->currentIndex(), 0);
  EXPECT_EQ(BaldaForm->Cell(2, 0)->Text(), cp1251::FromUtf8("Б"));
  {
    // Asked once: the empty field of 6 on 6 has nothing to lose.
    DialogAnswers answers({Press(QMessageBox::Yes)});
    QTest::keyClick(sizes, Qt::Key_Down);
    QTest::keyClick(sizes, Qt::Key_Down);
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_EQ(answers.Seen().size(), 1u);
  }
  EXPECT_EQ(BaldaForm->FieldSize(), 7);
  EXPECT_TRUE(BaldaForm->Cell(6, 6)->Visible());
  EXPECT_EQ(BaldaForm->Cell(2, 0)->Text(), "");  // the start word of 5 on 5 is gone

  QLineEdit* cell = qt::Edit(BaldaForm->Cell(3, 0));
  testing_gui::Type(cell, QString::fromUtf8("1zж"));
  EXPECT_EQ(BaldaForm->Cell(3, 0)->Text(), cp1251::FromUtf8("Ж"));
  testing_gui::Type(cell, QString::fromUtf8("к"));  // in place of the letter there
  EXPECT_EQ(BaldaForm->Cell(3, 0)->Text(), cp1251::FromUtf8("К"));
}

TEST_F(BaldaWindowTest, RefusesWhatIsNoPosition) {
  struct Row {
    std::function<void()> prepare;
    const char* message;
  };
  const Row rows[] = {
      {[] { BaldaForm->Cell(0, 0)->SetText(cp1251::FromUtf8("Ж")), BaldaForm->Cell(2, 2)->SetText(""); },
       "В средней строке нет целого слова (клетка в3 пуста), а буквы стоят и в других строках: игра "
       "начинается "
       "со слова в средней строке."},
      {[] { BaldaForm->PlayedWords->SetText("OK"); }, "В сыгранных словах не русская буква: \"O\"."},
      {[] { BaldaForm->PlayedWords->SetText(cp1251::FromUtf8("КО\u00ADТ")); },
       "В сыгранных словах не русская буква: мягкий перенос."},
      {[] { BaldaForm->DictionaryPath = "missing.txt"; },
       "Не удалось открыть файл со словами «missing.txt»: нет такого файла или папки"},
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
