// The two windows as a user meets them, written once against the window
// driver and run on every backend of the form layer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp1251_literal.h"
#include "testing/temp_dir.h"
#include "tests/ui/window_driver.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace {

namespace fs = std::filesystem;
namespace drive = window_driver;

class WindowBehaviourTest : public testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    fs::current_path(dir_.path());
    Application->CreateForm(MainForm);
    Application->CreateForm(SetUpWindow);
    MainForm->Show();
    drive::ProcessEvents();
  }

  void TearDown() override {
    delete SetUpWindow;
    SetUpWindow = nullptr;
    delete MainForm;
    MainForm = nullptr;
    fs::current_path(previous_);
  }

  /// Word.txt with the words (Windows-1251), one a line, Windows line ends.
  static void WriteDictionary(std::initializer_list<std::string_view> words) {
    std::ofstream file("Word.txt", std::ios::binary);
    for (const std::string_view word : words) file << word << "\r\n";
  }

  /// Lines as the list holds them.
  static std::vector<std::string> Lines(std::initializer_list<std::string_view> lines) {
    return {lines.begin(), lines.end()};
  }

  fs::path previous_;
  TempDir dir_;
};

TEST_F(WindowBehaviourTest, TypedWordAndEnterListTheWordsFound) {
  WriteDictionary({"КОТ"_cp1251, "ТОК"_cp1251, "КИТ"_cp1251, "КОРОТ"_cp1251, "ОТ"_cp1251});
  drive::Clear(MainForm->Edit1);
  // Small letters become capitals as they are typed.
  drive::Type(MainForm->Edit1, "кто"_cp1251);
  EXPECT_EQ(MainForm->Edit1->Text(), "КТО"_cp1251);

  drive::PressEnter(MainForm->Edit1);

  EXPECT_EQ(drive::ListLines(MainForm->OutPutWindow), Lines({"КОТ"_cp1251, "ТОК"_cp1251, "ОТ"_cp1251}));
  EXPECT_EQ(MainForm->TotalWords->Caption(), "Всего найдено: 3 слов"_cp1251);
  EXPECT_NE(MainForm->lCaption->Caption().find("КТО"_cp1251), std::string::npos);
  EXPECT_TRUE(MainForm->OutPutWindow->Visible());
  EXPECT_EQ(Screen->Cursor(), crDefault);
}

TEST_F(WindowBehaviourTest, EnterOnTheFocusedStartButtonSearches) {
  WriteDictionary({"ПЕРЕ"_cp1251, "ЗУБ"_cp1251});
  drive::PressEnter(MainForm->Button1);
  EXPECT_EQ(drive::ListLines(MainForm->OutPutWindow), Lines({"ПЕРЕ"_cp1251}));
}

TEST_F(WindowBehaviourTest, MissingDictionaryIsAskedAboutAndNoEndsTheCommand) {
  drive::MessageBoxAnswers answers({TMsgResult::No});
  drive::Click(MainForm->Button1);
  ASSERT_EQ(answers.Seen().size(), 1u);
  EXPECT_EQ(answers.Seen()[0].title, "Ошибка"_cp1251);
  EXPECT_EQ(answers.Seen()[0].text, "Отсутствует файл со словами.\nПродолжить?"_cp1251);
  EXPECT_TRUE(drive::ListLines(MainForm->OutPutWindow).empty());
}

TEST_F(WindowBehaviourTest, ExitAsksWithAnEmptyTitleAndNoKeepsTheWindow) {
  {
    drive::MessageBoxAnswers answers({TMsgResult::No});
    drive::Choose(MainForm->N1);
    ASSERT_EQ(answers.Seen().size(), 1u);
    EXPECT_EQ(answers.Seen()[0].title, "");
    EXPECT_EQ(answers.Seen()[0].text, "Вы действительно хотите закрыть программу?"_cp1251);
  }
  EXPECT_TRUE(MainForm->Visible());
  EXPECT_FALSE(Application->Terminated());

  drive::MessageBoxAnswers answers({TMsgResult::Yes});
  drive::Choose(MainForm->N1);
  EXPECT_EQ(answers.Seen().size(), 1u);
  EXPECT_FALSE(MainForm->Visible());
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(WindowBehaviourTest, SettingsWindowIsOwnedByTheDisabledMainWindowAndTakesOnlyNumbers) {
  drive::Choose(MainForm->N2);
  EXPECT_TRUE(SetUpWindow->Visible());
  EXPECT_TRUE(drive::OwnedBy(SetUpWindow, MainForm));
  EXPECT_FALSE(MainForm->Enabled());
  EXPECT_EQ(SetUpWindow->Edit1->Text(), "300");

  {
    drive::MessageBoxAnswers answers({TMsgResult::Ok});
    drive::Clear(SetUpWindow->Edit1);
    drive::Type(SetUpWindow->Edit1, "десять"_cp1251);
    EXPECT_EQ(SetUpWindow->Edit1->Text(), "десять"_cp1251);
    drive::Click(SetUpWindow->Button1);
    ASSERT_EQ(answers.Seen().size(), 1u);
    EXPECT_EQ(answers.Seen()[0].title, "Ошибка"_cp1251);
    EXPECT_EQ(answers.Seen()[0].text, "Необходимо ввести число..."_cp1251);
  }
  EXPECT_TRUE(SetUpWindow->Visible());

  drive::Clear(SetUpWindow->Edit1);
  drive::Type(SetUpWindow->Edit1, "50");
  drive::PressEnter(SetUpWindow->Button1);
  EXPECT_EQ(MainForm->UpdatePeriod, 50);
  EXPECT_FALSE(SetUpWindow->Visible());
  EXPECT_TRUE(MainForm->Enabled());
}

}  // namespace
