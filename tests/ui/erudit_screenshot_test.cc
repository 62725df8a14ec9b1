// Saves a picture of the Эрудит window next to the test program, named after
// the Qt platform, for a person to look at (scripts/screenshots.sh puts the
// one of Xvfb into docs/screenshots/).
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

#include "base/cp1251_literal.h"
#include "erudit/rules.h"
#include "tests/ui/ui_test.h"
#include "ui/Unit6.h"
#include "ui/erudit_board_view.h"

namespace {

using EruditScreenshot = UiTest;

TEST_F(EruditScreenshot, SavesTheWindowWithAMoveChosen) {
  WriteDictionary(QStringLiteral("Word.txt"),
                  {"КОТ", "КОТЫ", "ТОК", "ОКО", "КОЛ", "ТОН", "ОН", "СТОЛ", "ЛОТОК", "ТОЛК", "КЛОН", "СЛОН",
                   "НОС", "СОН", "ЛОСК", "КОЛОС"});
  Application->CreateForm(EruditForm);
  EruditForm->Show();
  // КОТ across the centre and СТОЛ down through its Т; the rack has a star.
  auto typeAt = [](int row, int column, std::string_view letters) {
    const int square = erudit::SquareAt(row, column);
    EruditForm->BoardMouseDown(erudit_view::SquareLeft(square) + 1, erudit_view::SquareTop(square) + 1);
    for (const char letter : letters) EruditForm->BoardKeyPress(letter);
  };
  typeAt(7, 6, "КОТ"_cp1251);
  EruditForm->BoardKeyDown(keyReturn);
  typeAt(6, 8, "С"_cp1251);
  typeAt(8, 8, "ОЛ"_cp1251);
  EruditForm->RackEdit->SetText("ЛОН*ОСК"_cp1251);
  EruditForm->Button1->Click();
  ASSERT_GT(EruditForm->MovesList->Count(), 0);
  EruditForm->MovesList->SetItemIndex(0);
  EruditForm->MovesListClick();

  QWidget* window = qt::Widget(EruditForm);
  const QString file =
      QDir(QCoreApplication::applicationDirPath())
          .filePath(QStringLiteral("erudit-window-%1.png").arg(QGuiApplication::platformName()));
  const QPixmap picture = window->grab();
  EXPECT_FALSE(picture.isNull());
  EXPECT_TRUE(picture.save(file)) << file.toStdString();
  delete EruditForm;
  EruditForm = nullptr;
}

}  // namespace
