// The settings window as a user meets it, written once against the window
// driver and run on every backend of the form layer.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "base/cp1251_literal.h"
#include "tests/ui/window_behaviour_fixture.h"

namespace {

// An ASSERT inside these static helpers ends only the helper, not the test that calls it.
class SettingsBehaviourTest : public WindowBehaviourTest {
 protected:
  // The window is opened through the main menu's command, just as a user would open it.
  static void Open() {
    drive::Choose(MainForm->N2);
    ASSERT_TRUE(SetUpWindow->Visible());
  }

  // The edit is cleared first because the window opens already holding the current period, and the
  // new text must replace it.
  static void Enter(std::string_view text) {
    drive::Clear(SetUpWindow->Edit1);
    drive::Type(SetUpWindow->Edit1, text);
  }

  // Closed means hidden, with the main window enabled again.
  static void ExpectClosed() {
    EXPECT_FALSE(SetUpWindow->Visible());
    EXPECT_TRUE(MainForm->Enabled());
  }
};

TEST_F(SettingsBehaviourTest, IsLaidOutInPixels) {
  Open();
  EXPECT_EQ(SetUpWindow->Caption(), "SetUpWindow");
  EXPECT_EQ(SetUpWindow->ClientWidth(), 209 - 8);
  EXPECT_EQ(SetUpWindow->ClientHeight(), 180 - 27);
  EXPECT_EQ(SetUpWindow->Label1->Caption(), "Введите период обновления строки состояния"_cp1251);
  const drive::Bounds label = drive::ShownBounds(SetUpWindow->Label1);
  EXPECT_EQ(label.left, 40);
  EXPECT_EQ(label.top, 16);
  // The label's height is not fixed here; it depends on how its text wraps in the font, so the
  // check below only bounds where the label ends.
  EXPECT_EQ(label.width, 121);
  EXPECT_EQ(drive::ShownBounds(SetUpWindow->Edit1), (drive::Bounds{40, 72, 129, 21}));
  EXPECT_EQ(drive::ShownBounds(SetUpWindow->Button1), (drive::Bounds{32, 112, 65, 33}));
  EXPECT_EQ(SetUpWindow->Button1->Caption(), "OK");
  EXPECT_EQ(drive::ShownBounds(SetUpWindow->Button2), (drive::Bounds{112, 112, 67, 33}));
  EXPECT_EQ(SetUpWindow->Button2->Caption(), "Cancel");
  // The label's text fits above the entry.
  EXPECT_LE(label.top + label.height, 72);
}

// While the settings window is open, the main window's title-bar close is ignored: the main window
// stays visible and the application does not terminate.
TEST_F(SettingsBehaviourTest, OpensShowingThePeriodWithTheMainWindowDisabled) {
  Open();
  EXPECT_EQ(SetUpWindow->Edit1->Text(), "300");
  EXPECT_TRUE(SetUpWindow->Enabled());
  EXPECT_FALSE(MainForm->Enabled());
  // A disabled main window does not close by its title bar either.
  drive::CloseByTitleBar(MainForm);
  EXPECT_TRUE(MainForm->Visible());
  EXPECT_FALSE(Application->Terminated());
}

TEST_F(SettingsBehaviourTest, IsOwnedByTheDisabledMainWindowAndTakesOnlyNumbers) {
  Open();
  EXPECT_TRUE(drive::OwnedBy(SetUpWindow, MainForm));
  EXPECT_FALSE(MainForm->Enabled());

  {
    // These answers stay in force only inside this block, so the valid entry that follows is made
    // with no boxes being answered.
    drive::DialogAnswers answers({TMsgResult::Ok});
    Enter("десять"_cp1251);
    EXPECT_EQ(SetUpWindow->Edit1->Text(), "десять"_cp1251);
    drive::Click(SetUpWindow->Button1);
    ASSERT_EQ(answers.Seen().size(), 1u);
    EXPECT_EQ(answers.Seen()[0].title, "Ошибка"_cp1251);
    EXPECT_EQ(answers.Seen()[0].text, "Необходимо ввести число..."_cp1251);
  }
  EXPECT_TRUE(SetUpWindow->Visible());

  Enter("50");
  drive::Press(SetUpWindow->Button1, drive::Key::Enter);
  EXPECT_EQ(MainForm->UpdatePeriod, 50);
  ExpectClosed();
}

// The first control in tab order has the focus when the window opens, and
// Tab goes round the controls in their tab order.
TEST_F(SettingsBehaviourTest, TabVisitsTheControlsInTheirTabOrder) {
  Open();
  // The order ends where it began, so the last Tab checks the wrap from Button2 back to Button1;
  // the loop presses Tab three times.
  TControl* const order[] = {SetUpWindow->Button1, SetUpWindow->Edit1, SetUpWindow->Button2,
                             SetUpWindow->Button1};
  EXPECT_TRUE(drive::Focused(order[0]));
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
    drive::Press(order[i], drive::Key::Tab);
    EXPECT_TRUE(drive::Focused(order[i + 1])) << "after Tab from control " << i;
  }
}

// name labels the case in test names; period is what UpdatePeriod must hold after OK.
struct Accepted {
  const char* name;
  const char* text;
  std::int32_t period;
};

void PrintTo(const Accepted& accepted, std::ostream* out) { *out << accepted.name; }

class SettingsAcceptTest : public SettingsBehaviourTest, public testing::WithParamInterface<Accepted> {};

TEST_P(SettingsAcceptTest, OkStoresTheNumberAndCloses) {
  Open();
  Enter(GetParam().text);
  drive::Click(SetUpWindow->Button1);
  EXPECT_EQ(MainForm->UpdatePeriod, GetParam().period);
  ExpectClosed();
  Open();
  // The window reopens showing the stored period as decimal text, so " $10" comes back as "16".
  EXPECT_EQ(SetUpWindow->Edit1->Text(), std::to_string(GetParam().period));
}

INSTANTIATE_TEST_SUITE_P(Values, SettingsAcceptTest,
                         testing::Values(Accepted{"Positive", "1000", 1000}, Accepted{"Negative", "-50", -50},
                                         Accepted{"Zero", "0", 0}, Accepted{"Hexadecimal", " $10", 16}),
                         [](const testing::TestParamInfo<Accepted>& info) { return info.param.name; });

class SettingsRejectTest : public SettingsBehaviourTest, public testing::WithParamInterface<const char*> {};

TEST_P(SettingsRejectTest, NotANumberIsRefusedAndTheWindowStays) {
  Open();
  // The answers are set up after typing, because the box only appears on the click.
  Enter(GetParam());
  drive::DialogAnswers answers({TMsgResult::Ok});
  drive::Click(SetUpWindow->Button1);
  ASSERT_EQ(answers.Seen().size(), 1u);
  EXPECT_EQ(answers.Seen()[0].text, "Необходимо ввести число..."_cp1251);
  EXPECT_EQ(answers.Seen()[0].title, "Ошибка"_cp1251);
  EXPECT_EQ(answers.Seen()[0].buttons, 1);
  EXPECT_TRUE(SetUpWindow->Visible());
  EXPECT_FALSE(MainForm->Enabled());
  EXPECT_EQ(MainForm->UpdatePeriod, 300);
  drive::Click(SetUpWindow->Button2);
  ExpectClosed();
}

// Refused texts: letters, a trailing letter, empty text, a trailing space (a leading space is
// accepted above) and 99999999999, which is above the int32 maximum of 2147483647.
INSTANTIATE_TEST_SUITE_P(Texts, SettingsRejectTest, testing::Values("abc", "12x", "", "12 ", "99999999999"));

// Each way of closing without OK leaves the period as it was.
struct Dismissal {
  const char* name;
  // A plain function pointer, so only lambdas without captures convert to it, as in the
  // instantiation below.
  void (*close)();
};

void PrintTo(const Dismissal& dismissal, std::ostream* out) { *out << dismissal.name; }

class SettingsDismissTest : public SettingsBehaviourTest, public testing::WithParamInterface<Dismissal> {};

TEST_P(SettingsDismissTest, KeepsThePeriod) {
  Open();
  Enter("55");
  // The typed 55 is never accepted, and reopening shows 300 again: the edit does not keep what was
  // typed before the window closed.
  GetParam().close();
  EXPECT_EQ(MainForm->UpdatePeriod, 300);
  ExpectClosed();
  Open();
  EXPECT_EQ(SetUpWindow->Edit1->Text(), "300");
}

INSTANTIATE_TEST_SUITE_P(Ways, SettingsDismissTest,
                         testing::Values(Dismissal{"Cancel", [] { drive::Click(SetUpWindow->Button2); }},
                                         Dismissal{"TitleBar", [] { drive::CloseByTitleBar(SetUpWindow); }}),
                         [](const testing::TestParamInfo<Dismissal>& info) { return info.param.name; });

TEST_F(SettingsBehaviourTest, EnterOnTheFocusedOkButtonAccepts) {
  Open();
  Enter("42");
  // Press gives OK the focus first, so Enter reaches the button itself.
  drive::Press(SetUpWindow->Button1, drive::Key::Enter);
  EXPECT_EQ(MainForm->UpdatePeriod, 42);
  ExpectClosed();
}

}  // namespace
