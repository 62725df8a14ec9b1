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

using testing_gui::DialogAnswers;
using testing_gui::Press;
using testing_gui::Type;

class SettingsWindowTest : public UiTest {
 protected:
  void Open() {
    ChooseFileMenu(MainForm->N2);
    ASSERT_TRUE(SetUpWindow->Visible());
  }

  void Enter(const char* text) {
    qt::Edit(SetUpWindow->Edit1)->clear();
    Type(qt::Edit(SetUpWindow->Edit1), QString::fromUtf8(text));
  }

  void ExpectClosed() {
    EXPECT_FALSE(SetUpWindow->Visible());
    EXPECT_TRUE(MainForm->Enabled());
  }
};

TEST_F(SettingsWindowTest, OpensShowingThePeriodWithTheMainWindowDisabled) {
  Open();
  EXPECT_EQ(SetUpWindow->Edit1->Text(), "300");
  EXPECT_TRUE(SetUpWindow->Enabled());
  EXPECT_FALSE(MainForm->Enabled());
  // A disabled main window does not close by its title bar either.
  testing_gui::CloseByTitleBar(qt::Widget(MainForm));
  EXPECT_TRUE(MainForm->Visible());
  EXPECT_FALSE(Application->Terminated());
}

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

struct Accepted {
  const char* name;
  const char* text;
  std::int32_t period;
};

class SettingsAcceptTest : public SettingsWindowTest, public testing::WithParamInterface<Accepted> {};

TEST_P(SettingsAcceptTest, OkStoresTheNumberAndCloses) {
  Open();
  Enter(GetParam().text);
  QTest::mouseClick(qt::Button(SetUpWindow->Button1), Qt::LeftButton);
  EXPECT_EQ(MainForm->UpdatePeriod, GetParam().period);
  ExpectClosed();
  Open();
  EXPECT_EQ(SetUpWindow->Edit1->Text(), std::to_string(GetParam().period));
}

INSTANTIATE_TEST_SUITE_P(Values, SettingsAcceptTest,
                         testing::Values(Accepted{"Positive", "1000", 1000}, Accepted{"Negative", "-50", -50},
                                         Accepted{"Zero", "0", 0}, Accepted{"Hexadecimal", " $10", 16}),
                         [](const testing::TestParamInfo<Accepted>& info) { return info.param.name; });

class SettingsRejectTest : public SettingsWindowTest, public testing::WithParamInterface<const char*> {};

TEST_P(SettingsRejectTest, NotANumberIsRefusedAndTheWindowStays) {
  Open();
  Enter(GetParam());
  DialogAnswers answers({Press(QMessageBox::Ok)});
  QTest::mouseClick(qt::Button(SetUpWindow->Button1), Qt::LeftButton);
  ASSERT_TRUE(answers.AllAnswered());
  EXPECT_EQ(answers.Seen()[0].text, QString::fromUtf8("Необходимо ввести число..."));
  EXPECT_EQ(answers.Seen()[0].title, QString::fromUtf8("Ошибка"));
  EXPECT_EQ(answers.Seen()[0].buttons.size(), 1);
  EXPECT_TRUE(SetUpWindow->Visible());
  EXPECT_FALSE(MainForm->Enabled());
  EXPECT_EQ(MainForm->UpdatePeriod, 300);
  QTest::mouseClick(qt::Button(SetUpWindow->Button2), Qt::LeftButton);
  ExpectClosed();
}

INSTANTIATE_TEST_SUITE_P(Texts, SettingsRejectTest, testing::Values("abc", "12x", "", "12 ", "99999999999"));

TEST_F(SettingsWindowTest, CancelKeepsThePeriod) {
  Open();
  Enter("55");
  QTest::mouseClick(qt::Button(SetUpWindow->Button2), Qt::LeftButton);
  EXPECT_EQ(MainForm->UpdatePeriod, 300);
  ExpectClosed();
  Open();
  EXPECT_EQ(SetUpWindow->Edit1->Text(), "300");
}

TEST_F(SettingsWindowTest, TitleBarCloseKeepsThePeriod) {
  Open();
  Enter("77");
  testing_gui::CloseByTitleBar(qt::Widget(SetUpWindow));
  EXPECT_EQ(MainForm->UpdatePeriod, 300);
  ExpectClosed();
  Open();
  EXPECT_EQ(SetUpWindow->Edit1->Text(), "300");
}

TEST_F(SettingsWindowTest, EnterOnTheFocusedOkButtonAccepts) {
  Open();
  Enter("42");
  QTest::keyClick(qt::Button(SetUpWindow->Button1), Qt::Key_Return);
  EXPECT_EQ(MainForm->UpdatePeriod, 42);
  ExpectClosed();
}

}  // namespace
