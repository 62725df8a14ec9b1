// The window of Балда as a user meets it, through the window driver on every
// backend: the same field gives the same moves on Linux and on Windows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "testing/temp_dir.h"
#include "tests/ui/window_driver.h"
#include "ui/Unit3.h"

namespace {

namespace drive = window_driver;

class BaldaBehaviourTest : public testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    // БАЛДА is the start word the window opens with; ЛАДА needs a corner step.
    std::ofstream("Word.txt", std::ios::binary) << cp1251::FromUtf8("БАЛДА\r\nБАЛ\r\nЛАДА\r\n");
    Application->CreateForm(BaldaForm);
    BaldaForm->Show();
  }
  void TearDown() override {
    delete BaldaForm;
    BaldaForm = nullptr;
    std::filesystem::current_path(previous_);
  }

  static void FindMoves() { drive::Click(BaldaForm->Button1); }

  static std::vector<std::string> Listed() {
    std::vector<std::string> items;
    for (int i = 0; i < BaldaForm->MovesList->Count(); ++i)
      items.push_back(cp1251::ToUtf8(BaldaForm->MovesList->Item(i)));
    return items;
  }

  /// The colour a cell shows, near its corner, away from its letter.
  static TColor Shown(int row, int column) { return drive::ShownColor(BaldaForm->Cell(row, column), 24, 24); }

  std::filesystem::path previous_;
  TempDir dir_;
};

TEST_F(BaldaBehaviourTest, ListsTheMovesOfTheFieldBestFirst) {
  FindMoves();
  EXPECT_EQ(Listed(), (std::vector<std::string>{"БАЛ б2=Б б2-б3-в3", "БАЛ б2=Л а3-б3-б2", "БАЛ б4=Б б4-б3-в3",
                                                "БАЛ б4=Л а3-б3-б4"}));
  EXPECT_EQ(BaldaForm->MovesCount->Caption(), "Ходов: 4"_cp1251);

  // Played words are left out; corner steps only when asked.
  drive::Type(BaldaForm->PlayedWords, "бал"_cp1251);
  FindMoves();
  EXPECT_EQ(Listed(), std::vector<std::string>{});
  EXPECT_EQ(BaldaForm->MovesCount->Caption(), "Ходов нет"_cp1251);
  drive::Toggle(BaldaForm->Diagonal);
  ASSERT_TRUE(BaldaForm->Diagonal->Checked());
  FindMoves();
  EXPECT_EQ(Listed(), (std::vector<std::string>{"ЛАДА в2=А в3-в2-г3-д3", "ЛАДА г2=А в3-г2-г3-д3",
                                                "ЛАДА в4=А в3-в4-г3-д3", "ЛАДА г4=А в3-г4-г3-д3"}));
}

TEST_F(BaldaBehaviourTest, ChoosingAMoveShowsItsLetterInItsCellAndItsChainInColour) {
  FindMoves();
  const TColor plain = Shown(0, 0);
  drive::Choose(BaldaForm->MovesList, 3);
  // БАЛ with Л put into б4: the letter shown as a hint, the cell left empty
  // and yellow, the letters of the word before it cyan.
  EXPECT_EQ(BaldaForm->Cell(3, 1)->TextHint(), "Л"_cp1251);
  EXPECT_EQ(BaldaForm->Cell(3, 1)->Text(), "");
  EXPECT_EQ(Shown(3, 1), clYellow);
  EXPECT_EQ(Shown(2, 0), clAqua);
  EXPECT_EQ(Shown(2, 1), clAqua);
  EXPECT_EQ(Shown(2, 2), plain);
  EXPECT_EQ(Shown(1, 1), plain);
  // Another move moves the marks: БАЛ with Л put into б2.
  drive::Choose(BaldaForm->MovesList, 1);
  EXPECT_EQ(BaldaForm->Cell(1, 1)->TextHint(), "Л"_cp1251);
  EXPECT_EQ(BaldaForm->Cell(3, 1)->TextHint(), "");
  EXPECT_EQ(Shown(1, 1), clYellow);
  EXPECT_EQ(Shown(3, 1), plain);
}

TEST_F(BaldaBehaviourTest, RefusesWhatIsNoPosition) {
  struct Row {
    std::function<void()> prepare;
    const char* message;  // UTF-8
  };
  const Row rows[] = {
      {[] { BaldaForm->Cell(0, 0)->SetText("Ж"_cp1251), BaldaForm->Cell(2, 2)->SetText(""); },
       "В средней строке нет целого слова (клетка в3 пуста), а буквы стоят и в других строках: игра "
       "начинается со слова в средней строке."},
      {[] { BaldaForm->PlayedWords->SetText("OK"); }, "В сыгранных словах не русская буква: \"O\"."},
      {[] { BaldaForm->PlayedWords->SetText(cp1251::FromUtf8("КО\u00ADТ")); },
       "В сыгранных словах не русская буква: мягкий перенос."},
      {[] { BaldaForm->DictionaryPath = "missing.txt"; },
       "Не удалось открыть файл со словами «missing.txt»: нет такого файла или папки"},
  };
  for (const Row& row : rows) {
    BaldaForm->FormCreate();
    BaldaForm->PlayedWords->SetText("");
    row.prepare();
    drive::DialogAnswers answers({TMsgResult::Ok});
    FindMoves();
    ASSERT_EQ(answers.Seen().size(), 1u) << row.message;
    EXPECT_EQ(answers.Seen()[0].title, "Ошибка"_cp1251);
    EXPECT_EQ(answers.Seen()[0].text, cp1251::FromUtf8(row.message));
    EXPECT_EQ(BaldaForm->MovesList->Count(), 0);
  }
}

// A list pasted one word a line, as the position file has it: the line
// ends separate the words as spaces do.
TEST_F(BaldaBehaviourTest, PlayedWordsPastedOneALine) {
  drive::Toggle(BaldaForm->Diagonal);
  drive::Paste(BaldaForm->PlayedWords, "бал\r\nлада\n");
  drive::DialogAnswers answers({});
  FindMoves();
  EXPECT_TRUE(answers.Seen().empty());
  EXPECT_EQ(Listed(), std::vector<std::string>{});
  EXPECT_EQ(BaldaForm->MovesCount->Caption(), "Ходов нет"_cp1251);
}

TEST_F(BaldaBehaviourTest, ASizeOfItsOwnAndOneRussianLetterACell) {
  {
    // Letters on the field: asked first, and kept when the answer is no.
    drive::DialogAnswers answers({TMsgResult::No});
    drive::Choose(BaldaForm->SizeBox, 1);
    ASSERT_EQ(answers.Seen().size(), 1u);
    EXPECT_EQ(answers.Seen()[0].text, "Сменить размер поля? Все буквы на поле будут стёрты."_cp1251);
  }
  EXPECT_EQ(BaldaForm->FieldSize(), 5);
  EXPECT_EQ(BaldaForm->Cell(2, 0)->Text(), "Б"_cp1251);
  {
    // Asked once: the empty field of 6 on 6 has nothing to lose.
    drive::DialogAnswers answers({TMsgResult::Yes});
    drive::Choose(BaldaForm->SizeBox, 2);
    EXPECT_EQ(answers.Seen().size(), 1u);
  }
  EXPECT_EQ(BaldaForm->FieldSize(), 7);
  EXPECT_TRUE(BaldaForm->Cell(6, 6)->Visible());
  EXPECT_EQ(BaldaForm->Cell(2, 0)->Text(), "");  // the start word of 5 on 5 is gone

  drive::Type(BaldaForm->Cell(3, 0), "1zж"_cp1251);
  EXPECT_EQ(BaldaForm->Cell(3, 0)->Text(), "Ж"_cp1251);
  drive::Type(BaldaForm->Cell(3, 0), "к"_cp1251);  // in place of the letter there
  EXPECT_EQ(BaldaForm->Cell(3, 0)->Text(), "К"_cp1251);
}

}  // namespace
