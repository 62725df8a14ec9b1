// Saves a picture of the «5 букв» window on the real dictionary, a guess
// entered and the next one being marked, next to the test program and named after the Qt platform, for
// a person to look at (the README shows it).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <filesystem>

#include "base/cp1251_literal.h"
#include "testing/dictionaries.h"
#include "tests/platform/gui_testing.h"
#include "tests/ui/window_driver.h"
#include "ui/Unit5.h"

namespace {

TEST(GuessWindowPicture, AGuessEnteredAndTheNextBeingMarked) {
  const std::filesystem::path dictionary = testing_dictionaries::Path("Word.txt");
  ASSERT_FALSE(dictionary.empty());
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(dictionary.parent_path());
  Application->CreateForm(GuessForm);
  GuessForm->Show();
  // КАТЕР and ПОРКА, as the game marks them against КОБРА; ПОРКА not
  // entered yet.
  const struct {
    std::string_view letters;
    int clicks[5];
  } rows[] = {{"катер"_cp1251, {2, 1, 0, 0, 1}}, {"порка"_cp1251, {0, 2, 1, 1, 2}}};
  for (int row = 0; row < 2; ++row) {
    window_driver::Type(GuessForm->Board, rows[row].letters);
    for (int column = 0; column < 5; ++column) {
      for (int i = 0; i < rows[row].clicks[column]; ++i)
        window_driver::ClickAt(GuessForm->Board, TGuessForm::CellLeft(column) + 10,
                               TGuessForm::CellTop(row) + 10);
    }
    if (row == 0) window_driver::Press(GuessForm->Board, window_driver::Key::Enter);
  }
  EXPECT_EQ(GuessForm->Rows().TypedRow(), 1);
  // As sostav-guess КАТЕР:+*--* says.
  EXPECT_EQ(GuessForm->LeftCount->Caption(), "Осталось слов: 24"_cp1251);
  EXPECT_EQ(GuessForm->Suggestion->Caption().substr(0, 20), "Следующий ход: ПОРКА"_cp1251);
  const QString file =
      QDir(QCoreApplication::applicationDirPath())
          .filePath(QStringLiteral("guess-window-%1.png").arg(QGuiApplication::platformName()));
  const QPixmap picture = qt::Widget(GuessForm)->grab();
  EXPECT_FALSE(picture.isNull());
  EXPECT_TRUE(picture.save(file)) << file.toStdString();
  delete GuessForm;
  GuessForm = nullptr;
  std::filesystem::current_path(previous);
}

}  // namespace
