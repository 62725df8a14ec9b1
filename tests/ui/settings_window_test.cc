// The settings window's layout in Qt's widgets.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include "base/cp1251_literal.h"
#include "tests/platform/gui_testing.h"
#include "tests/ui/ui_test.h"

namespace {

class SettingsWindowTest : public UiTest {
 protected:
  void Open() {
    ChooseFileMenu(MainForm->N2);
    ASSERT_TRUE(SetUpWindow->Visible());
  }
};

TEST_F(SettingsWindowTest, IsLaidOutInPixels) {
  Open();
  EXPECT_EQ(SetUpWindow->Caption(), "SetUpWindow");
  EXPECT_EQ(qt::Widget(SetUpWindow)->pos(), QPoint(410, 154));
  EXPECT_EQ(SetUpWindow->ClientWidth(), 209 - 8);
  EXPECT_EQ(SetUpWindow->ClientHeight(), 180 - 27);
  EXPECT_EQ(SetUpWindow->Label1->Caption(), "Введите период обновления строки состояния"_cp1251);
  EXPECT_EQ(SetUpWindow->Label1->Left(), 40);
  EXPECT_EQ(SetUpWindow->Label1->Top(), 16);
  EXPECT_EQ(SetUpWindow->Label1->Width(), 121);
  EXPECT_EQ(qt::Label(SetUpWindow->Label1)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(qt::Widget(SetUpWindow->Edit1)->geometry(), QRect(40, 72, 129, 21));
  EXPECT_EQ(qt::Widget(SetUpWindow->Button1)->geometry(), QRect(32, 112, 65, 33));
  EXPECT_EQ(SetUpWindow->Button1->Caption(), "OK");
  EXPECT_EQ(qt::Widget(SetUpWindow->Button2)->geometry(), QRect(112, 112, 67, 33));
  EXPECT_EQ(SetUpWindow->Button2->Caption(), "Cancel");
  // The label's text fits above the entry.
  EXPECT_LE(SetUpWindow->Label1->Top() + SetUpWindow->Label1->Height(), SetUpWindow->Edit1->Top());
}

}  // namespace
