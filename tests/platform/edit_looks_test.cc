// An edit's looks in Qt's terms (its palette). What the controls that
// choose do is the layer's, tested on every backend in
// tests/ui/form_layer_behaviour_test.cc.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "base/cp1251.h"
#include "platform/controls.h"
#include "tests/platform/gui_testing.h"

namespace {

class EditLooksTest : public testing::Test {
 protected:
  void SetUp() override {
    Application->CreateForm(form);
    form->SetBounds(0, 0, 400, 300);
    form->Show();
  }
  void TearDown() override { delete form; }

  TForm* form = nullptr;
};

TEST_F(EditLooksTest, EditOfOneLetterWithAHintAndAColour) {
  auto* edit = new TEdit(form);
  edit->SetBounds(8, 200, 32, 32);
  edit->SetMaxLength(1);
  const QColor plain = qt::Edit(edit)->palette().color(QPalette::Base);
  qt::Edit(edit)->setFocus();
  testing_gui::Type(qt::Edit(edit), QString::fromUtf8("жк"));
  EXPECT_EQ(edit->Text(), cp1251::FromUtf8("ж"));
  edit->SetTextHint(cp1251::FromUtf8("Л"));
  EXPECT_EQ(edit->TextHint(), cp1251::FromUtf8("Л"));
  EXPECT_EQ(edit->Text(), cp1251::FromUtf8("ж"));  // a hint is never text
  edit->SetColor(clYellow);
  EXPECT_EQ(qt::Edit(edit)->palette().color(QPalette::Base), QColor(Qt::yellow));
  edit->SetColor(clAqua);
  EXPECT_EQ(qt::Edit(edit)->palette().color(QPalette::Base), QColor(Qt::cyan));
  edit->SetColor(clWindow);
  EXPECT_EQ(qt::Edit(edit)->palette().color(QPalette::Base), plain);
}

}  // namespace
