// The settings window in Qt's own terms (Qt only): its place on the screen
// and its label's alignment flags.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMainWindow>
#include <QTest>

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

// Where the window shows on the screen and how Qt aligns the label (the
// layout and texts are tested on both backends in settings_behaviour_test.cc).
TEST_F(SettingsWindowTest, IsPlacedInPixelsWithTheLabelCentred) {
  Open();
  EXPECT_EQ(qt::Widget(SetUpWindow)->pos(), QPoint(410, 154));
  EXPECT_EQ(qt::Label(SetUpWindow->Label1)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

}  // namespace
