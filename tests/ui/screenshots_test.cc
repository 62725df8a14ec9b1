// Saves a picture of each window next to the test program, named after the
// Qt platform, for a person to look at (Qt only: the pictures are Qt's
// grabs; the installer test pictures the main and settings windows on
// Windows).
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPixmap>

#include "tests/platform/gui_testing.h"
#include "tests/ui/ui_test.h"

namespace {

using testing_gui::DialogAnswers;

void Save(QWidget* window, const char* name) {
  const QString file =
      QDir(QCoreApplication::applicationDirPath())
          .filePath(
              QStringLiteral("%1-%2.png").arg(QString::fromLatin1(name), QGuiApplication::platformName()));
  const QPixmap picture = window->grab();
  EXPECT_FALSE(picture.isNull());
  EXPECT_TRUE(picture.save(file)) << file.toStdString();
}

using Screenshots = UiTest;

TEST_F(Screenshots, SavesEveryWindow) {
  Save(qt::Widget(MainForm), "main-window");

  // After a search long enough to scroll.
  WriteDictionary(QStringLiteral("Word.txt"),
                  {"КОТ",    "ДУРЬ",  "ПЕНСНЕ", "ПЕРЕЦ", "ПРОСТУДА", "ПЕРПЕНДИКУЛЯРНОСТЬ",
                   "ТОК",    "РОК",   "КЛЕН",   "ПЕНА",  "УРОК",     "ЛИСТОК",
                   "ПРУД",   "СОН",   "НОС",    "ДОК",   "КРОТ",     "ЛУК",
                   "ЮНОСТЬ", "ПОЕЗД", "ДЕНЬ",   "ТЕНЬ",  "ПЕНЬ",     "ЛЕНЬ",
                   "КЛОУН"});
  MainForm->Button1->Click();
  Save(qt::Widget(MainForm), "main-window-after-search");

  DialogAnswers answers({[](QWidget* box) {
    Save(box, "exit-question");
    testing_gui::Press(QMessageBox::No)(box);
  }});
  ChooseFileMenu(MainForm->N1);
  EXPECT_TRUE(answers.AllAnswered());

  ChooseFileMenu(MainForm->N2);
  ASSERT_TRUE(SetUpWindow->Visible());
  Save(qt::Widget(SetUpWindow), "settings-window");
}

}  // namespace
