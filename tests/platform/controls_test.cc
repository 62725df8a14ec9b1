// The controls in Qt's own terms (Qt only): the label's plain text and
// alignment flags, the button's keys as Qt takes them. The layer's own rules run on both backends through the
// window driver (tests/ui/form_layer_behaviour_test.cc).
#include "platform/controls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "base/cp1251_literal.h"
#include "tests/platform/gui_testing.h"

namespace {

class ControlsTest : public testing::Test {
 protected:
  void SetUp() override {
    Application->CreateForm(form);
    form->SetBounds(0, 0, 400, 300);
  }
  void TearDown() override { delete form; }

  TForm* form = nullptr;
};

// --- TLabel ---------------------------------------------------------------------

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

}  // namespace
