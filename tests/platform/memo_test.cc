// The memo in Qt's own terms (Qt only): its view's scroll bars, keys, mouse
// selection, the clipboard and the X11 selection, and its right-button menu
// in Qt's Russian. Its lines, as the layer keeps them, are tested on both
// backends through the window driver (tests/ui/form_layer_behaviour_test.cc).
#include "platform/memo.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <string>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "platform/qt/memo_view.h"
#include "tests/platform/gui_testing.h"

namespace {

using platform::MemoView;

// Every test gets a 169×201 memo with both scroll bars on a 300×300 form. Each test shows the form
// itself, some of them only after adding lines.
class MemoTest : public testing::Test {
 protected:
  void SetUp() override {
    Application->CreateForm(form);
    form->SetBounds(0, 0, 300, 300);
    memo = new TMemo(form);
    memo->SetBounds(10, 10, 169, 201);
    memo->SetScrollBars(ssBoth);
  }
  void TearDown() override { delete form; }

  // The memo's widget is cast to MemoView to read its cursor and selection.
  MemoView* View() const { return static_cast<MemoView*>(qt::View(memo)); }
  // Mouse and context-menu events are sent to the viewport, which is the part of a scroll area
  // that receives them.
  QWidget* Viewport() const { return qt::View(memo)->viewport(); }

  /// The middle of character `column` of visible line `row`.
  QPoint At(int row, int column) const {
    // Assumes a 2-pixel margin and the font's average character width for each column. The +1
    // keeps the point inside the character, and half the font height puts it in the middle of the
    // line. With spacing 17 and height 16, row 1 column 0 is (3, 27).
    const QFontMetrics metrics(qt::View(memo)->font());
    return {2 + column * metrics.averageCharWidth() + 1,
            2 + row * metrics.lineSpacing() + metrics.height() / 2};
  }

  void AddWords() {
    // Words are converted from UTF-8 to the Windows-1251 bytes that the memo's lines hold.
    for (const char* word : {"КОТ", "ДУРЬ", "ПЕНСНЕ"}) memo->Lines->Add(cp1251::FromUtf8(word));
  }

  TForm* form = nullptr;
  TMemo* memo = nullptr;
};

TEST_F(MemoTest, ScrollsThroughManyLines) {
  constexpr int kLines = 200'000;
  // All lines are added while the memo is hidden, and once it is shown the scroll range must still
  // count every one of them.
  memo->SetVisible(false);
  for (int i = 0; i < kLines; ++i) memo->Lines->Add("СЛОВО" + std::to_string(i));
  form->Show();
  memo->SetVisible(true);
  QScrollBar* bar = qt::View(memo)->verticalScrollBar();
  // The scroll bar moves one line per step, so its maximum is the line count minus a page. With a
  // page step of 10, that is 199,990.
  EXPECT_EQ(bar->maximum(), kLines - bar->pageStep());
  EXPECT_GT(bar->pageStep(), 5);
  // Ctrl+End puts the cursor on the last line, index 199,999, and scrolls to the bottom.
  QTest::keyClick(qt::View(memo), Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(bar->value(), bar->maximum());
  EXPECT_EQ(View()->Cursor().line, static_cast<std::size_t>(kLines - 1));
  QTest::keyClick(qt::View(memo), Qt::Key_PageUp);
  // PageUp moves the cursor up by exactly one page step of lines.
  EXPECT_EQ(View()->Cursor().line, static_cast<std::size_t>(kLines - 1 - bar->pageStep()));
  // Clearing goes back to the top.
  memo->Lines->Clear();
  // With no lines left, there is nothing to scroll.
  EXPECT_EQ(bar->maximum(), 0);
}

TEST_F(MemoTest, HorizontalScrollOnlyForLongLines) {
  form->Show();
  AddWords();
  // WaitFor lets the event loop run until the ranges settle. Three short words fit the view, so
  // neither bar has any range.
  ASSERT_TRUE(testing_gui::WaitFor([&] { return qt::View(memo)->verticalScrollBar()->maximum() == 0; }));
  EXPECT_EQ(qt::View(memo)->horizontalScrollBar()->maximum(), 0);
  // 200 'W's are far wider than the 169-pixel view, so the horizontal range must open.
  memo->Lines->Add(std::string(200, 'W'));
  EXPECT_TRUE(testing_gui::WaitFor([&] { return qt::View(memo)->horizontalScrollBar()->maximum() > 0; }));
}

TEST_F(MemoTest, SelectAllCopiesEveryLine) {
  AddWords();
  form->Show();
  memo->SetFocus();
  // Ctrl+A then Ctrl+C copy the lines joined by \n, with no newline after the last one.
  QTest::keyClick(qt::View(memo), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(qt::View(memo), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("КОТ\nДУРЬ\nПЕНСНЕ"));
}

TEST_F(MemoTest, ShiftAndArrowsSelectAcrossLines) {
  AddWords();
  form->Show();
  QTest::keyClick(qt::View(memo), Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClick(qt::View(memo), Qt::Key_Right);
  QTest::keyClick(qt::View(memo), Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(qt::View(memo), Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(View()->SelectedText(), QString::fromUtf8("ОТ\nДУ"));
  QTest::keyClick(qt::View(memo), Qt::Key_End, Qt::ShiftModifier);
  EXPECT_EQ(View()->SelectedText(), QString::fromUtf8("ОТ\nДУРЬ"));
  QTest::keyClick(qt::View(memo), Qt::Key_Right);
  EXPECT_EQ(View()->SelectedText(), QString());
  EXPECT_EQ(View()->Cursor().line, 2u);
  EXPECT_EQ(View()->Cursor().column, 0u);
}

TEST_F(MemoTest, MouseSelectsByDraggingAndWordsByDoubleClick) {
  AddWords();
  form->Show();
  QTest::mousePress(Viewport(), Qt::LeftButton, {}, At(0, 0));
  QTest::mouseMove(Viewport(), At(1, 0));
  QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, At(1, 0));
  EXPECT_EQ(View()->SelectedText(), QString::fromUtf8("КОТ\n"));
  // A double click on any letter of a word selects the whole word.
  QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, At(2, 2));
  EXPECT_EQ(View()->SelectedText(), QString::fromUtf8("ПЕНСНЕ"));
}

/// The menu the right mouse button opens at `point` of the view.
QMenu* OpenContextMenu(QWidget* viewport, QPoint point) {
  // The event carries both the local and the global point, as a right click's would. The result is
  // the open popup, or null if no QMenu is open.
  QContextMenuEvent event(QContextMenuEvent::Mouse, point, viewport->mapToGlobal(point));
  QCoreApplication::sendEvent(viewport, &event);
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QStringList ActionTexts(const QMenu* menu) {
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    // Separators are skipped and '&' mnemonic markers removed, so the texts compare as plain
    // words.
    if (!action->isSeparator()) texts << QString(action->text()).remove(u'&');
  }
  return texts;
}

TEST_F(MemoTest, RightButtonMenuCopiesAndSelectsAllInQtsRussian) {
  if (!testing_gui::QtRussianInstalled()) GTEST_SKIP() << testing_gui::kNoQtRussian;
  AddWords();
  form->Show();
  // A word is selected first so that Copy has something to copy.
  QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, At(1, 1));
  ASSERT_EQ(View()->SelectedText(), QString::fromUtf8("ДУРЬ"));

  QMenu* menu = OpenContextMenu(Viewport(), At(1, 1));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(ActionTexts(menu),
            (QStringList{QString::fromUtf8("Копировать"), QString::fromUtf8("Выделить всё")}));
  // The clipboard is cleared so that the text checked can only come from this Copy.
  QApplication::clipboard()->clear();
  // trigger() runs the action without clicking it, so the menu is then closed by hand.
  menu->actions().first()->trigger();
  menu->close();
  EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("ДУРЬ"));

  menu = OpenContextMenu(Viewport(), At(0, 0));
  ASSERT_NE(menu, nullptr);
  // The last action, Select All, selects every line, which is checked through the view's
  // selection.
  menu->actions().last()->trigger();
  menu->close();
  EXPECT_EQ(View()->SelectedText(), QString::fromUtf8("КОТ\nДУРЬ\nПЕНСНЕ"));
}

TEST_F(MemoTest, RightButtonMenuOffersOnlyWhatCanBeDone) {
  form->Show();
  // In an empty memo, both actions are disabled.
  QMenu* menu = OpenContextMenu(Viewport(), At(0, 0));
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(ActionTexts(menu).size(), 2);
  EXPECT_FALSE(menu->actions().first()->isEnabled());  // nothing selected to copy
  EXPECT_FALSE(menu->actions().last()->isEnabled());   // nothing to select
  menu->close();
  AddWords();
  // The menu is reopened after adding words, because each opening reflects the state at that
  // moment. Select All is now possible, but Copy is not, since nothing is selected.
  menu = OpenContextMenu(Viewport(), At(0, 0));
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->actions().first()->isEnabled());
  EXPECT_TRUE(menu->actions().last()->isEnabled());
  menu->close();
}

TEST_F(MemoTest, MouseSelectionBecomesThePrimarySelection) {
  if (!QApplication::clipboard()->supportsSelection()) {
    GTEST_SKIP() << "this platform has no primary selection (the xvfb run has one)";
  }
  AddWords();
  form->Show();
  // Clearing the primary selection first keeps the wait below from passing on an old value.
  QApplication::clipboard()->clear(QClipboard::Selection);
  QTest::mousePress(Viewport(), Qt::LeftButton, {}, At(0, 0));
  QTest::mouseMove(Viewport(), At(1, 2));
  QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, At(1, 2));
  // The selection may only change once events have been handled, so the test waits. The drag from
  // (0,0) to (1,2) selects "КОТ\nДУ".
  EXPECT_TRUE(testing_gui::WaitFor([] {
    return QApplication::clipboard()->text(QClipboard::Selection) == QString::fromUtf8("КОТ\nДУ");
  })) << QApplication::clipboard()->text(QClipboard::Selection).toStdString();
  // A double click replaces the primary selection with the word under the mouse.
  QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, At(2, 2));
  EXPECT_TRUE(testing_gui::WaitFor(
      [] { return QApplication::clipboard()->text(QClipboard::Selection) == QString::fromUtf8("ПЕНСНЕ"); }));
}

}  // namespace
