// The main window in Qt's own terms (Qt only): its place on the screen,
// its texts measured in Qt's fonts, and Qt's file dialog (its filter, folder
// and refusals; the name it gives is tested on both backends in
// window_behaviour_test.cc).
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "search/report_texts.h"
#include "tests/platform/gui_testing.h"
#include "tests/ui/ui_test.h"

namespace {

using testing_gui::CancelFileDialog;
using testing_gui::ChooseFile;
using testing_gui::DialogAnswers;
using testing_gui::Press;
using testing_gui::Type;

using MainWindowTest = UiTest;

// Where the window shows on the screen, as Qt places it (its controls' layout
// is tested on both backends in window_behaviour_test.cc).
TEST_F(MainWindowTest, IsPlacedInPixels) { EXPECT_EQ(qt::Widget(MainForm)->pos(), QPoint(192, 108)); }

// Each caption is first filled with a long value, so the fit is checked for these texts and not
// only for the ones the window opens with.
TEST_F(MainWindowTest, TextsFitTheirBoxes) {
  MainForm->lCaption->SetCaption(SearchCaption("ПЕРПЕНДИКУЛЯРНОСТЬ"_cp1251, "Word.txt"));
  MainForm->TotalWords->SetCaption(TotalsText(123456));
  MainForm->TimeElapsed->SetCaption(ElapsedText(12345, ','));
  for (const TLabel* label :
       {MainForm->lCaption, MainForm->TotalWords, MainForm->TimeElapsed, MainForm->Label1}) {
    const QLabel* widget = qt::Label(label);
    // The label's own alignment, with word wrap added when the label wraps, goes into the measure
    // so that lines break as the label breaks them; the rectangle that comes back reaches outside
    // contentsRect when the text does not fit.
    const QRect needed = widget->fontMetrics().boundingRect(
        widget->contentsRect(),
        static_cast<int>(widget->alignment()) | (widget->wordWrap() ? Qt::TextWordWrap : 0), widget->text());
    EXPECT_TRUE(widget->contentsRect().contains(needed))
        << widget->text().toStdString() << " needs " << needed.width() << "x" << needed.height();
  }
  const QPushButton* button = qt::Button(MainForm->Button1);
  // horizontalAdvance is the caption's width in the button's own font, and it must leave at least
  // 8 of the button's pixels free; the edit's text below must leave 6.
  EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width() - 8);
  const QLineEdit* edit = qt::Edit(MainForm->Edit1);
  EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), edit->width() - 6);
}

// The checks run inside the dialog before it is cancelled. AllAnswered then shows that the dialog
// did open, and the dictionary stays the Word.txt the window started with.
TEST_F(MainWindowTest, DictionaryCommandCancelledChangesNothing) {
  DialogAnswers answers({CancelFileDialog([&](QWidget* dialog) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->nameFilters(), QStringList{QStringLiteral("*.txt")});
    EXPECT_EQ(files->defaultSuffix(), QStringLiteral("txt"));
    EXPECT_EQ(files->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(files->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(files->directory().absolutePath(), QDir(dir_).absolutePath());
    // The file-name field is found by its object name inside Qt's own dialog, and it starts out
    // holding the filter text.
    EXPECT_EQ(files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(), QStringLiteral("*.txt"));
  })});
  ChooseFileMenu(MainForm->N3);
  EXPECT_TRUE(answers.AllAnswered());
  EXPECT_EQ(MainForm->DictionaryFile, "Word.txt");
}

// Typing missing.txt must leave Open disabled, because the dialog takes only existing files.
// Choosing words without an extension must then reach words.txt through the default suffix.
TEST_F(MainWindowTest, DictionaryDialogTakesOnlyExistingFilesAndAddsTheExtension) {
  const QString path = WriteDictionary(QStringLiteral("words.txt"), {"КОТ"});
  DialogAnswers answers({[](QWidget* dialog) {
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_TRUE(edit != nullptr && buttons != nullptr);
    edit->setText(QStringLiteral("missing.txt"));
    EXPECT_FALSE(buttons->button(QDialogButtonBox::Open)->isEnabled());
    ChooseFile(QStringLiteral("words"))(dialog);
  }});
  ChooseFileMenu(MainForm->N3);
  ASSERT_TRUE(answers.AllAnswered());
  // The dialog gives a UTF-8 path while DictionaryFile holds cp1251 text, so the path is converted
  // before the two are compared.
  EXPECT_EQ(MainForm->DictionaryFile, cp1251::FromUtf8(path.toUtf8().constData()));
}

}  // namespace
