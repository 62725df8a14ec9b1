// The main window as a user meets it, written once against the window
// driver and run on every backend of the form layer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "tests/ui/window_behaviour_fixture.h"

namespace {

using MainWindowBehaviourTest = WindowBehaviourTest;

// Captions are compared as Windows-1251 bytes, the form layer's encoding, which is why every
// literal carries _cp1251.
TEST_F(MainWindowBehaviourTest, StartsWithTheDefaults) {
  EXPECT_EQ(MainForm->Caption(), "MainForm");
  EXPECT_EQ(MainForm->Edit1->Text(), "ПЕРПЕНДИКУЛЯРНОСТЬ"_cp1251);
  EXPECT_EQ(MainForm->lCaption->Caption(), "");
  EXPECT_EQ(MainForm->TotalWords->Caption(), "");
  EXPECT_EQ(MainForm->TimeElapsed->Caption(), "");
  EXPECT_EQ(MainForm->Label1->Caption(), "Слово, из букв которого надо составить другие слова"_cp1251);
  EXPECT_EQ(MainForm->Button1->Caption(), "Старт!"_cp1251);
  EXPECT_TRUE(drive::ListLines(MainForm->OutPutWindow).empty());
  EXPECT_EQ(MainForm->ProgressBar->Min(), 0);
  EXPECT_EQ(MainForm->ProgressBar->Max(), 100);
  EXPECT_EQ(MainForm->ProgressBar->Position(), 0);
  EXPECT_EQ(MainForm->DictionaryFile, "Word.txt");
  EXPECT_EQ(MainForm->UpdatePeriod, 300);
  // SetUp shows only the main form, so the settings window created beside it must stay hidden.
  EXPECT_FALSE(SetUpWindow->Visible());
  // The first control in tab order has the focus.
  EXPECT_TRUE(drive::Focused(MainForm->Button1));
}

TEST_F(MainWindowBehaviourTest, IsLaidOutInPixelsAndOnlyTheBarFollowsAResize) {
  // Sizes are logical pixels; ShownBounds gives x, y, width, height unscaled, so the numbers hold
  // at any screen scaling.
  EXPECT_EQ(MainForm->ClientWidth(), 426);
  EXPECT_EQ(MainForm->ClientHeight(), 311);
  const std::pair<const TControl*, drive::Bounds> laidOut[] = {
      {MainForm->lCaption, {232, 0, 169, 73}},    {MainForm->TotalWords, {8, 248, 209, 13}},
      {MainForm->TimeElapsed, {8, 224, 209, 13}}, {MainForm->Label1, {8, 48, 177, 33}},
      {MainForm->Button1, {48, 160, 89, 49}},     {MainForm->OutPutWindow, {232, 80, 169, 201}},
      {MainForm->ProgressBar, {0, 286, 426, 25}}, {MainForm->Edit1, {8, 88, 185, 21}},
  };
  for (const auto& [control, bounds] : laidOut) EXPECT_EQ(drive::ShownBounds(control), bounds);

  // Only the progress bar follows a resize, along the bottom edge.
  drive::ResizeBy(MainForm, 100, 40);
  // Grown by 100 and 40, the bar moves from y 286 to 326 and widens from 426 to 526 while keeping
  // its 25 height: it stays on the bottom edge (286+25 = 311, the old client height).
  EXPECT_EQ(drive::ShownBounds(MainForm->ProgressBar), (drive::Bounds{0, 326, 526, 25}));
  // The list and the button keep exactly the bounds they had before the resize.
  EXPECT_EQ(drive::ShownBounds(MainForm->OutPutWindow), (drive::Bounds{232, 80, 169, 201}));
  EXPECT_EQ(drive::ShownBounds(MainForm->Button1), (drive::Bounds{48, 160, 89, 49}));
}

TEST_F(MainWindowBehaviourTest, MenuHoldsTheThreeCommandsInOrder) {
  EXPECT_EQ(drive::MenuTexts(MainForm->MainMenu1), Lines({"Файл"_cp1251}));
  EXPECT_EQ(drive::MenuTexts(MainForm->N4),
            Lines({"Файл со словарём"_cp1251, "Настройки"_cp1251, "Выход"_cp1251}));
}

// Tab goes round the controls in their tab order; the progress bar takes
// no focus.
TEST_F(MainWindowBehaviourTest, TabVisitsTheControlsInTheirTabOrder) {
  // Button1 comes again at the end, so the last Tab checks the wrap from the entry back to the
  // first control.
  TControl* const order[] = {MainForm->Button1, MainForm->OutPutWindow, MainForm->Edit1, MainForm->Button1};
  ASSERT_TRUE(drive::Focused(order[0]));
  // Three presses for four entries: each press moves focus from order[i] to order[i + 1].
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
    drive::Press(order[i], drive::Key::Tab);
    EXPECT_TRUE(drive::Focused(order[i + 1])) << "after Tab from control " << i;
  }
}

TEST_F(MainWindowBehaviourTest, TypedLettersBecomeCapitals) {
  // The entry starts with the default word, so it is emptied first.
  drive::Clear(MainForm->Edit1);
  drive::Type(MainForm->Edit1, "кот ёж"_cp1251);
  EXPECT_EQ(MainForm->Edit1->Text(), "КОТ ЁЖ"_cp1251);
  // Position 3 lies between "КОТ" and the space; the inserted letter is capitalised too, and the
  // cursor ends after it at 4.
  drive::PlaceCursor(MainForm->Edit1, 3);
  drive::Type(MainForm->Edit1, "ы"_cp1251);
  EXPECT_EQ(MainForm->Edit1->Text(), "КОТЫ ЁЖ"_cp1251);
  EXPECT_EQ(drive::CursorPosition(MainForm->Edit1), 4);
}

TEST_F(MainWindowBehaviourTest, TypedWordAndEnterListTheWordsFound) {
  // For "КТО", КОТ, ТОК and ОТ use only its letters, each at most once. КИТ needs an И, and КОРОТ
  // needs a Р and a second О. The expected list keeps the dictionary's order.
  WriteDictionary({"КОТ"_cp1251, "ТОК"_cp1251, "КИТ"_cp1251, "КОРОТ"_cp1251, "ОТ"_cp1251});
  drive::Clear(MainForm->Edit1);
  drive::Type(MainForm->Edit1, "кто"_cp1251);
  EXPECT_EQ(MainForm->Edit1->Text(), "КТО"_cp1251);

  drive::Press(MainForm->Edit1, drive::Key::Enter);

  EXPECT_EQ(drive::ListLines(MainForm->OutPutWindow), Lines({"КОТ"_cp1251, "ТОК"_cp1251, "ОТ"_cp1251}));
  EXPECT_EQ(MainForm->TotalWords->Caption(), "Всего найдено: 3 слов"_cp1251);
  EXPECT_NE(MainForm->lCaption->Caption().find("КТО"_cp1251), std::string::npos);
  EXPECT_TRUE(MainForm->OutPutWindow->Visible());
  // Both the form layer's cursor and the cursor on screen must be back to normal after the search.
  EXPECT_EQ(Screen->Cursor(), crDefault);
  EXPECT_EQ(drive::ShownCursor(), crDefault);
}

TEST_F(MainWindowBehaviourTest, EnterInTheWordEntryPerformsTheStartButtonsClick) {
  int clicks = 0;
  // The handler is replaced, so the clicks are counted without running a search; typing alone must
  // not click.
  MainForm->Button1->OnClick = [&] { ++clicks; };
  drive::Type(MainForm->Edit1, "a");
  EXPECT_EQ(clicks, 0);
  drive::Press(MainForm->Edit1, drive::Key::Enter);
  EXPECT_EQ(clicks, 1);
  // The keypad's Enter is a different key (extended on Windows) and must click the button as well.
  drive::Press(MainForm->Edit1, drive::Key::KeypadEnter);
  EXPECT_EQ(clicks, 2);
}

// Cancelled, the dictionary stays; confirmed, it is the file's full path,
// and the dialog leaves the current folder as it was.
TEST_F(MainWindowBehaviourTest, DictionaryCommandCancelledKeepsTheFileConfirmedTakesItsFullPath) {
  // The Cyrillic name makes the full path pass through the Windows-1251 conversion checked below.
  const std::filesystem::path path = WriteDictionary({"КОТ"_cp1251}, std::filesystem::path(u8"Словарь.txt"));
  const std::filesystem::path folder = std::filesystem::current_path();
  {
    drive::DialogAnswers answers({drive::Answer::CancelFile()});
    drive::Choose(MainForm->N3);
    EXPECT_EQ(answers.Seen().size(), 1u);
  }
  EXPECT_EQ(MainForm->DictionaryFile, "Word.txt");
  {
    drive::DialogAnswers answers({drive::Answer::OpenFile("Словарь.txt")});
    drive::Choose(MainForm->N3);
    EXPECT_EQ(answers.Seen().size(), 1u);
  }
  const std::u8string full = path.u8string();
  EXPECT_EQ(MainForm->DictionaryFile, cp1251::FromUtf8(std::string(full.begin(), full.end())));
  // If the dialog changed the current folder, a later relative dictionary name would be looked up
  // elsewhere.
  EXPECT_EQ(std::filesystem::current_path(), folder);
}

// The file dialog gives the very file chosen, also by a name the program's
// code page cannot spell: not a file named as that spelling reads.
TEST_F(MainWindowBehaviourTest, DictionaryChosenByANameOutsideWindows1251IsTheFileSearched) {
  // λ has no Windows-1251 spelling. The file named with a question mark in its place holds КОТ, so
  // the listed word shows which file was read.
  WriteDictionary({"ДУРЬ"_cp1251}, std::filesystem::path(u8"Словарь λ.txt"));
  // Where the file system allows such a name.
  WriteDictionary({"КОТ"_cp1251}, std::filesystem::path(u8"Словарь ?.txt"));
  {
    drive::DialogAnswers answers({drive::Answer::OpenFile("Словарь λ.txt")});
    drive::Choose(MainForm->N3);
    EXPECT_EQ(answers.Seen().size(), 1u);
  }
  EXPECT_NE(MainForm->DictionaryFile, "Word.txt");
  drive::DialogAnswers none({});
  drive::Click(MainForm->Button1);
  // The streamed text is evaluated only when the expectation fails, so Seen()[0] is read only when
  // a box was seen.
  EXPECT_TRUE(none.Seen().empty()) << none.Seen()[0].text;
  EXPECT_EQ(drive::ListLines(MainForm->OutPutWindow), Lines({"ДУРЬ"_cp1251}));
}

TEST_F(MainWindowBehaviourTest, ExitAnsweredNoKeepsTheApplicationRunning) {
  // The loop runs with the lambda called from within it. After the No answer, only the title-bar
  // close ends the loop.
  drive::DialogAnswers answers({TMsgResult::No});
  EXPECT_TRUE(drive::RunApplication([&] {
    drive::Choose(MainForm->N1);
    EXPECT_EQ(answers.Seen().size(), 1u);
    EXPECT_TRUE(MainForm->Visible());
    EXPECT_FALSE(Application->Terminated());
    drive::CloseByTitleBar(MainForm);
  })) << "the application did not end";
  ASSERT_EQ(answers.Seen().size(), 1u);
  EXPECT_EQ(answers.Seen()[0].text, "Вы действительно хотите закрыть программу?"_cp1251);
  // An empty title, not the application's name.
  EXPECT_EQ(answers.Seen()[0].title, "");
  // Two buttons: the question offers Yes and No.
  EXPECT_EQ(answers.Seen()[0].buttons, 2);
}

TEST_F(MainWindowBehaviourTest, ExitAnsweredYesEndsTheApplication) {
  drive::DialogAnswers answers({TMsgResult::Yes});
  // After Yes, the loop must end by itself; the driver reports false if it had to be stopped by
  // its own time limit.
  EXPECT_TRUE(drive::RunApplication([] { drive::Choose(MainForm->N1); })) << "the application did not end";
  EXPECT_EQ(answers.Seen().size(), 1u);
  EXPECT_FALSE(MainForm->Visible());
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(MainWindowBehaviourTest, TitleBarCloseEndsTheApplicationWithoutAsking) {
  // No answers are given, yet any box that appeared would still be recorded, so an empty Seen
  // shows that nothing was asked.
  drive::DialogAnswers answers({});
  EXPECT_TRUE(drive::RunApplication([] { drive::CloseByTitleBar(MainForm); }))
      << "the application did not end";
  EXPECT_TRUE(answers.Seen().empty());
  EXPECT_TRUE(Application->Terminated());
}

}  // namespace
