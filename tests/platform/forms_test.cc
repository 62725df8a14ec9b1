// Forms in Qt's own terms (Qt only): the window's frame and menu bar as
// Qt widgets, Qt's focus chain, Qt's message boxes. The layer's own rules
// run on both backends through the window driver
// (tests/ui/form_layer_behaviour_test.cc).
#include "platform/forms.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "base/cp1251_literal.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "tests/platform/gui_testing.h"

namespace {

using testing_gui::DialogAnswers;
using testing_gui::Press;

// Tab orders run against creation order (the edit is 0, the button is 1), so the focus test can
// tell that tab order and not creation order decides focus.
class TestForm : public TForm {
 public:
  TestForm() {
    SetCaption("Форма"_cp1251);
    SetBounds(100, 50, 300, 200);
    Button = new TButton(this);
    Button->SetBounds(10, 10, 80, 30);
    Button->SetCaption("Кнопка"_cp1251);
    Button->SetTabOrder(1);
    Edit = new TEdit(this);
    Edit->SetBounds(10, 50, 100, 21);
    Edit->SetTabOrder(0);
    Bar = new TProgressBar(this);
    Bar->SetBounds(0, 140, 292, 25);
    Bar->SetAlign(alBottom);
    // Counts OnClose calls, so the run test can check that closing from the title bar runs it
    // exactly once.
    OnClose = [this] { ++closes; };
  }

  TButton* Button;
  TEdit* Edit;
  TProgressBar* Bar;
  int closes = 0;
};

class FormTest : public testing::Test {
 protected:
  // CreateForm makes the TestForm and stores it in `form`. TearDown deletes it along with the
  // controls it owns.
  void SetUp() override { Application->CreateForm(form); }
  void TearDown() override { delete form; }

  TestForm* form = nullptr;
};

// Where the window shows on the screen and where Qt puts the menu bar (the
// client area's size is tested on both backends).
TEST_F(FormTest, IsPlacedInPixels) {
  form->Show();
  // The window's top-left corner lands at the left and top given to SetBounds, in screen pixels.
  EXPECT_EQ(qt::Widget(form)->pos(), QPoint(100, 50));
  EXPECT_EQ(form->Caption(), "Форма"_cp1251);
}

TEST_F(FormTest, MenuBarSitsAboveTheClientArea) {
  auto* menu = new TMainMenu(form);
  new TMenuItem(menu, "Файл"_cp1251);
  form->SetMenu(menu);
  form->Show();
  // The client area starts exactly one menu-bar height down, so the menu covers none of the
  // controls.
  EXPECT_EQ(qt::ClientArea(form)->y(), qt::Widget(menu)->height());
}

TEST_F(FormTest, TabOrderDecidesFocusOrder) {
  form->Show();
  // The edit takes focus first because its tab order is 0, even though the button was created
  // before it.
  EXPECT_EQ(qt::Widget(form)->focusWidget(), qt::Widget(form->Edit));
  QWidget* next = qt::Widget(form->Edit)->nextInFocusChain();
  while (!(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
  EXPECT_EQ(next, qt::Widget(form->Button));
}

TEST_F(FormTest, RunReturnsWhenTheMainFormCloses) {
  // The close is sent from inside Run's own loop. True means the loop ended before
  // RunApplication's 10 s watchdog fired.
  EXPECT_TRUE(testing_gui::RunApplication([this] { testing_gui::CloseByTitleBar(qt::Widget(form)); }));
  EXPECT_EQ(form->closes, 1);
}

TEST_F(FormTest, MessageBoxReturnsTheButtonPressed) {
  // The checks below look for Qt's Russian button texts, so the test is skipped where those
  // translations are missing.
  if (!testing_gui::QtRussianInstalled()) GTEST_SKIP() << testing_gui::kNoQtRussian;
  form->Show();
  {
    // Each block's DialogAnswers answers only the message box opened inside that block. Its
    // polling timer goes away when the block ends.
    DialogAnswers answers({Press(QMessageBox::Yes)});
    EXPECT_EQ(Application->MessageBox("Вопрос?"_cp1251, "", TMsgButtons::YesNo), TMsgResult::Yes);
    ASSERT_TRUE(answers.AllAnswered());
    const auto& seen = answers.Seen()[0];
    EXPECT_EQ(seen.text, QString::fromUtf8("Вопрос?"));
    // An empty caption gives the box an empty window title.
    EXPECT_EQ(seen.title, QString());
    // Qt's own texts come in Russian.
    ASSERT_EQ(seen.buttons.size(), 2);
    // The '&' mnemonic markers are removed, so the check compares plain words.
    EXPECT_TRUE(seen.buttons.join(u' ').remove(u'&').contains(QString::fromUtf8("Да")));
    EXPECT_TRUE(seen.buttons.join(u' ').remove(u'&').contains(QString::fromUtf8("Нет")));
  }
  {
    DialogAnswers answers({Press(QMessageBox::No)});
    EXPECT_EQ(Application->MessageBox("Вопрос?"_cp1251, "", TMsgButtons::YesNo), TMsgResult::No);
    EXPECT_TRUE(answers.AllAnswered());
  }
  {
    DialogAnswers answers({Press(QMessageBox::Ok)});
    EXPECT_EQ(Application->MessageBox("Сообщение"_cp1251, "Ошибка"_cp1251, TMsgButtons::Ok), TMsgResult::Ok);
    ASSERT_TRUE(answers.AllAnswered());
    // The Ok style offers exactly one button.
    EXPECT_EQ(answers.Seen()[0].buttons.size(), 1);
  }
}

TEST(Screen, HourGlassIsTheWaitCursorUntilDefault) {
  Screen->SetCursor(crHourGlass);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  // A second hourglass followed by a single crDefault still clears the override cursor, so
  // repeated SetCursor calls do not stack.
  Screen->SetCursor(crHourGlass);
  Screen->SetCursor(crDefault);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(Screen->Cursor(), crDefault);
}

}  // namespace
