// The controls that choose, and an edit's looks: the user's choices run the
// handlers, the program's own settings do not.
#include "platform/choices.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "platform/controls.h"
#include "tests/platform/gui_testing.h"

namespace {

using testing_gui::Ansi;

// Each test gets a freshly shown 400×300 form. Controls are created with the form as owner and
// never deleted in the tests, so deleting the form in TearDown is the only cleanup.
class ChoicesTest : public testing::Test {
 protected:
  void SetUp() override {
    Application->CreateForm(form);
    form->SetBounds(0, 0, 400, 300);
    // The form is shown so that its widgets can take focus and receive the key and mouse events
    // the tests send.
    form->Show();
  }
  void TearDown() override { delete form; }

  TForm* form = nullptr;
};

TEST_F(ChoicesTest, ComboBoxRunsOnChangeForTheUsersChoiceOnly) {
  auto* box = new TComboBox(form);
  box->SetBounds(8, 8, 120, 24);
  for (const char* item : {"5 на 5", "6 на 6", "7 на 7"}) box->AddItem(Ansi(item));
  int changes = 0;
  box->OnChange = [&] { ++changes; };
  // Setting the index from code must leave OnChange alone, so the counter stays at 0.
  box->SetItemIndex(1);
  EXPECT_EQ(box->ItemIndex(), 1);
  EXPECT_EQ(changes, 0);
  qt::ComboBox(box)->setFocus();
  // Down on the focused box moves from index 1 to index 2. This is a user's choice, so OnChange
  // runs exactly once.
  QTest::keyClick(qt::ComboBox(box), Qt::Key_Down);
  EXPECT_EQ(box->ItemIndex(), 2);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(qt::ComboBox(box)->currentText(), QString::fromUtf8("7 на 7"));
}

TEST_F(ChoicesTest, ListBoxRunsOnClickForTheUsersChoiceOnly) {
  auto* list = new TListBox(form);
  list->SetBounds(8, 40, 200, 120);
  for (const char* item : {"ПАРУС", "КОТ"}) list->AddItem(Ansi(item));
  int clicks = 0;
  list->OnClick = [&] { ++clicks; };
  list->SetItemIndex(0);
  EXPECT_EQ(list->ItemIndex(), 0);
  EXPECT_EQ(clicks, 0);
  QListWidget* widget = qt::ListWidget(list);
  // Item views take mouse events through their viewport, so the click goes to the viewport at the
  // centre of the second item's rectangle.
  QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, widget->visualItemRect(widget->item(1)).center());
  EXPECT_EQ(list->ItemIndex(), 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(list->Item(1), Ansi("КОТ"));
  // Clearing from code empties the list and resets the index to -1 without running OnClick.
  list->Clear();
  EXPECT_EQ(list->Count(), 0);
  EXPECT_EQ(list->ItemIndex(), -1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ChoicesTest, CheckBoxRunsOnClickForTheUsersChoiceOnly) {
  auto* check = new TCheckBox(form);
  check->SetBounds(8, 170, 200, 24);
  check->SetCaption(Ansi("Слова и по диагонали"));
  int clicks = 0;
  check->OnClick = [&] { ++clicks; };
  // A check set from code runs no handler.
  check->SetChecked(true);
  EXPECT_TRUE(check->Checked());
  EXPECT_EQ(clicks, 0);
  qt::CheckBox(check)->setFocus();
  // Space on the focused box turns it from checked to unchecked, and only this user action counts
  // as a click.
  QTest::keyClick(qt::CheckBox(check), Qt::Key_Space);
  EXPECT_FALSE(check->Checked());
  EXPECT_EQ(clicks, 1);
}

TEST_F(ChoicesTest, EditOfOneLetterWithAHintAndAColour) {
  auto* edit = new TEdit(form);
  edit->SetBounds(8, 200, 32, 32);
  edit->SetMaxLength(1);
  // The base colour is read before any SetColor, so the later clWindow case can be compared
  // against the edit's own palette.
  const QColor plain = qt::Edit(edit)->palette().color(QPalette::Base);
  qt::Edit(edit)->setFocus();
  // With the maximum length of 1, the second typed letter is dropped and only the first remains.
  testing_gui::Type(qt::Edit(edit), QString::fromUtf8("жк"));
  EXPECT_EQ(edit->Text(), Ansi("ж"));
  edit->SetTextHint(Ansi("Л"));
  EXPECT_EQ(edit->TextHint(), Ansi("Л"));
  EXPECT_EQ(edit->Text(), Ansi("ж"));  // a hint is never text
  edit->SetColor(clYellow);
  EXPECT_EQ(qt::Edit(edit)->palette().color(QPalette::Base), QColor(Qt::yellow));
  edit->SetColor(clAqua);
  EXPECT_EQ(qt::Edit(edit)->palette().color(QPalette::Base), QColor(Qt::cyan));
  // clWindow brings back the palette's original base colour rather than any fixed colour.
  edit->SetColor(clWindow);
  EXPECT_EQ(qt::Edit(edit)->palette().color(QPalette::Base), plain);
}

}  // namespace
