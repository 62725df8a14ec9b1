#include "platform/controls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "tests/platform/gui_testing.h"

namespace {

using testing_gui::Type;

class ControlsTest : public testing::Test {
 protected:
  void SetUp() override {
    Application->CreateForm(form);
    form->SetBounds(0, 0, 400, 300);
  }
  void TearDown() override { delete form; }

  TForm* form = nullptr;
};

// --- TEdit ----------------------------------------------------------------------

TEST_F(ControlsTest, EditReportsEachTypedCharacterInWindows1251AndRefusesOthers) {
  auto* edit = new TEdit(form);
  std::string keys;
  edit->OnKeyPress = [&](char& key) { keys += key; };
  form->Show();
  Type(qt::Edit(edit), QString::fromUtf8("Жa ą😀中b"));
  QTest::keyClick(qt::Edit(edit), Qt::Key_Return);
  EXPECT_EQ(keys, "Жa b\r"_cp1251);
  // What the field shows is exactly the text the program gets.
  EXPECT_EQ(qt::Edit(edit)->text(), QString::fromUtf8("Жa b"));
  EXPECT_EQ(edit->Text(), "Жa b"_cp1251);
}

TEST_F(ControlsTest, EditHandlerCanChangeOrDropTheKey) {
  auto* edit = new TEdit(form);
  edit->OnKeyPress = [](char& key) {
    if (key == '1') key = 0;
    if (key == 'a') key = "б"_cp1251[0];
  };
  form->Show();
  Type(qt::Edit(edit), QStringLiteral("1a2"));
  EXPECT_EQ(edit->Text(), "б2"_cp1251);
}

TEST_F(ControlsTest, UpperCaseEditCapitalisesTypedLettersWhereTheCursorIs) {
  auto* edit = new TEdit(form);
  edit->SetCharCase(ecUpperCase);
  form->Show();
  Type(qt::Edit(edit), QString::fromUtf8("кот ёжz-1"));
  EXPECT_EQ(edit->Text(), "КОТ ЁЖZ-1"_cp1251);
  qt::Edit(edit)->setCursorPosition(1);
  Type(qt::Edit(edit), QString::fromUtf8("и"));
  EXPECT_EQ(edit->Text(), "КИОТ ЁЖZ-1"_cp1251);
  EXPECT_EQ(qt::Edit(edit)->cursorPosition(), 2);
}

TEST_F(ControlsTest, UpperCaseEditCapitalisesPastedText) {
  auto* edit = new TEdit(form);
  edit->SetCharCase(ecUpperCase);
  form->Show();
  QApplication::clipboard()->setText(QString::fromUtf8("мир"));
  QTest::keyClick(qt::Edit(edit), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit->Text(), "МИР"_cp1251);
}

TEST_F(ControlsTest, NormalEditKeepsCase) {
  auto* edit = new TEdit(form);
  form->Show();
  Type(qt::Edit(edit), QString::fromUtf8("кот"));
  EXPECT_EQ(edit->Text(), "кот"_cp1251);
}

// --- TLabel ---------------------------------------------------------------------

TEST_F(ControlsTest, LabelAutoSizeFollowsTheText) {
  auto* fixed = new TLabel(form);
  fixed->SetAutoSize(false);
  fixed->SetBounds(10, 10, 60, 13);
  fixed->SetWordWrap(true);
  fixed->SetCaption("Очень длинная подпись в несколько строк"_cp1251);
  EXPECT_EQ(qt::Widget(fixed)->size(), QSize(60, 13));

  auto* wrapped = new TLabel(form);
  wrapped->SetBounds(10, 40, 60, 13);
  wrapped->SetWordWrap(true);
  wrapped->SetCaption("Очень длинная подпись в несколько строк"_cp1251);
  EXPECT_EQ(wrapped->Width(), 60);
  EXPECT_GT(wrapped->Height(), 2 * QFontMetrics(qt::Widget(wrapped)->font()).height());

  auto* single = new TLabel(form);
  single->SetBounds(10, 200, 5, 5);
  single->SetCaption("Подпись"_cp1251);
  EXPECT_EQ(qt::Widget(single)->size(), qt::Widget(single)->sizeHint());
}

TEST_F(ControlsTest, LabelShowsItsCaptionAsPlainTextWhereAligned) {
  auto* label = new TLabel(form);
  label->SetCaption("<b>Из слова</b>"_cp1251);
  label->SetAlignment(taCenter);
  label->SetLayout(tlBottom);
  EXPECT_EQ(qt::Label(label)->textFormat(), Qt::PlainText);
  EXPECT_EQ(label->Caption(), "<b>Из слова</b>"_cp1251);
  EXPECT_EQ(qt::Label(label)->alignment(), Qt::AlignHCenter | Qt::AlignBottom);
  label->SetAlignment(taRightJustify);
  label->SetLayout(tlCenter);
  EXPECT_EQ(qt::Label(label)->alignment(), Qt::AlignRight | Qt::AlignVCenter);
}

// --- TButton --------------------------------------------------------------------

TEST_F(ControlsTest, ButtonClicksByMouseByKeysAndFromCode) {
  auto* button = new TButton(form);
  button->SetCaption("Старт!"_cp1251);
  int clicks = 0;
  button->OnClick = [&] { ++clicks; };
  form->Show();
  QTest::mouseClick(qt::Button(button), Qt::LeftButton);
  QTest::keyClick(qt::Button(button), Qt::Key_Return);
  QTest::keyClick(qt::Button(button), Qt::Key_Space);
  button->Click();
  EXPECT_EQ(clicks, 4);
  EXPECT_EQ(qt::Button(button)->text(), QString::fromUtf8("Старт!"));
}

// --- TProgressBar ---------------------------------------------------------------

TEST_F(ControlsTest, ProgressShownCatchesUpWithRapidMoves) {
  auto* bar = new TProgressBar(form);
  bar->SetMax(1000);
  form->Show();
  for (int i = 1; i < 1000; ++i) bar->SetPosition(i);
  EXPECT_EQ(bar->Position(), 999);
  EXPECT_TRUE(testing_gui::WaitFor([&] { return qt::Bar(bar)->value() == 999; }));
  // Back to the start shows at once.
  bar->SetPosition(0);
  EXPECT_EQ(qt::Bar(bar)->value(), 0);
}

}  // namespace
