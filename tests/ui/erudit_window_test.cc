// The window of Эрудит as a player meets it, written once against the window
// driver and run on every backend: tiles typed onto the board, the moves
// found (those the engine finds), a move chosen and played, and the racks,
// boards and dictionaries it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "erudit/lexicon.h"
#include "erudit/move_generator.h"
#include "erudit/position.h"
#include "testing/temp_dir.h"
#include "tests/ui/window_driver.h"
#include "ui/Unit6.h"
#include "ui/erudit_board_view.h"
#include "ui/erudit_texts.h"

namespace {

namespace drive = window_driver;
namespace view = erudit_view;
using erudit::SquareAt;

constexpr std::string_view kWords[] = {"КОТ"_cp1251, "КОТЫ"_cp1251, "ТОК"_cp1251, "ОКО"_cp1251,
                                       "КОЛ"_cp1251, "ТОН"_cp1251,  "ОН"_cp1251};

class EruditWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    std::ofstream words("Word.txt", std::ios::binary);
    for (const auto word : kWords) words << word << "\r\n";
    words.close();
    Application->CreateForm(EruditForm);
    EruditForm->Show();
    drive::ProcessEvents();
  }
  void TearDown() override {
    delete EruditForm;
    EruditForm = nullptr;
    std::filesystem::current_path(previous_);
  }

  /// Clicks the square (0-based row and column) and types `text` there.
  static void TypeAt(int row, int column, std::string_view text) {
    const int square = SquareAt(row, column);
    drive::ClickAt(EruditForm->BoardBox, view::SquareLeft(square) + 15, view::SquareTop(square) + 15);
    drive::Type(EruditForm->BoardBox, text);
  }

  /// The colour a square shows near its top left corner, away from its text.
  static TColor SquareColor(int row, int column) {
    const int square = SquareAt(row, column);
    drive::ProcessEvents();
    return drive::ShownColor(EruditForm->BoardBox, view::SquareLeft(square) + 3, view::SquareTop(square) + 3);
  }

  static erudit::Tile TileAt(int row, int column) {
    return EruditForm->Board().tiles[static_cast<std::size_t>(SquareAt(row, column))];
  }

  /// КОТ across the centre, 8.7 to 8.9.
  static void TypeKot() { TypeAt(7, 6, "кот"_cp1251); }

  static std::vector<drive::SeenBox> FindMoves(std::vector<drive::Answer> answers = {}) {
    drive::DialogAnswers boxes(std::move(answers));
    drive::Click(EruditForm->Button1);
    return boxes.Seen();
  }

  std::filesystem::path previous_;
  TempDir dir_;
};

TEST_F(EruditWindowTest, TypesTilesIntoTheSquaresAndDrawsThem) {
  // Empty, the squares show their premiums.
  EXPECT_EQ(SquareColor(0, 0), view::PremiumColor(erudit::Premium::kTripleWord));
  EXPECT_EQ(SquareColor(7, 7), view::PremiumColor(erudit::Premium::kDoubleWord));
  EXPECT_EQ(SquareColor(1, 5), view::PremiumColor(erudit::Premium::kTripleLetter));
  EXPECT_EQ(SquareColor(0, 3), view::PremiumColor(erudit::Premium::kDoubleLetter));
  EXPECT_EQ(SquareColor(0, 1), view::kPlainColor);

  // Letters go right from the square clicked, as capitals; a character
  // that is no Russian letter puts nothing.
  TypeAt(7, 6, "к1о"_cp1251);
  EXPECT_EQ(TileAt(7, 6), (erudit::Tile{"К"_cp1251[0], false}));
  EXPECT_EQ(TileAt(7, 7), (erudit::Tile{"О"_cp1251[0], false}));
  EXPECT_EQ(EruditForm->Cursor(), SquareAt(7, 8));
  EXPECT_EQ(SquareColor(7, 7), view::kTileColor);
  // '*' makes the next letter a star's, drawn with its own red mark.
  drive::Type(EruditForm->BoardBox, "*т"_cp1251);
  EXPECT_EQ(TileAt(7, 8), (erudit::Tile{"Т"_cp1251[0], true}));
  drive::ProcessEvents();
  bool redDrawn = false;
  const int left = view::SquareLeft(SquareAt(7, 8)), top = view::SquareTop(SquareAt(7, 8));
  for (int x = left + 1; x < left + view::kSquareSide; ++x) {
    for (int y = top + 1; y < top + view::kSquareSide; ++y) {
      const TColor color = drive::ShownColor(EruditForm->BoardBox, x, y);
      redDrawn = redDrawn || ((color & 0xFF) > 0x90 && (color >> 8 & 0xFF) < 0x60 && (color >> 16) < 0x60);
    }
  }
  EXPECT_TRUE(redDrawn);

  // Backspace on the empty square after them clears the letter just typed;
  // on a tile, that tile.
  drive::Press(EruditForm->BoardBox, drive::Key::Backspace);
  EXPECT_EQ(TileAt(7, 8), erudit::Tile{});
  EXPECT_EQ(EruditForm->Cursor(), SquareAt(7, 8));
  drive::Press(EruditForm->BoardBox, drive::Key::Backspace);
  EXPECT_EQ(TileAt(7, 7), erudit::Tile{});
  EXPECT_EQ(SquareColor(7, 7), view::PremiumColor(erudit::Premium::kDoubleWord));
  // The arrows move the cursor; Enter turns typing downwards.
  drive::Press(EruditForm->BoardBox, drive::Key::Down);
  drive::Press(EruditForm->BoardBox, drive::Key::Enter);
  drive::Type(EruditForm->BoardBox, "он"_cp1251);
  EXPECT_EQ(TileAt(8, 7), (erudit::Tile{"О"_cp1251[0], false}));
  EXPECT_EQ(TileAt(9, 7), (erudit::Tile{"Н"_cp1251[0], false}));
  EXPECT_EQ(EruditForm->Cursor(), SquareAt(10, 7));
  // At the board's edge the cursor stays, downwards and across.
  TypeAt(14, 14, "а"_cp1251);
  EXPECT_EQ(EruditForm->Cursor(), SquareAt(14, 14));
  drive::Press(EruditForm->BoardBox, drive::Key::Enter);
  TypeAt(3, 14, "о"_cp1251);
  EXPECT_EQ(TileAt(3, 14), (erudit::Tile{"О"_cp1251[0], false}));
  EXPECT_EQ(EruditForm->Cursor(), SquareAt(3, 14));
}

TEST_F(EruditWindowTest, ListsTheMovesTheEngineFindsBestFirst) {
  TypeKot();
  // Ы after КОТ: КОТЫ, 2 + 1 + 1 + 4 on plain squares, and no other move.
  drive::Type(EruditForm->RackEdit, "ы"_cp1251);
  EXPECT_TRUE(FindMoves().empty());
  EXPECT_EQ(drive::ListLines(EruditForm->MovesList),
            std::vector<std::string>{std::string("8  КОТЫ  8.7 по горизонтали"_cp1251)});
  EXPECT_EQ(EruditForm->MovesCount->Caption(), "Ходов: 1"_cp1251);

  // A rack with a star: the same moves as the engine's on the same position.
  drive::Clear(EruditForm->RackEdit);
  drive::Type(EruditForm->RackEdit, "он*"_cp1251);
  EXPECT_TRUE(FindMoves().empty());
  std::vector<std::string> words;
  for (const auto word : kWords) words.emplace_back(word);
  const erudit::Lexicon lexicon = erudit::Lexicon::FromWords(words, false, erudit::kSize);
  const erudit::Rules rules;
  std::string error;
  const std::vector<erudit::Move> engine = erudit::GenerateMoves(
      erudit::Position(EruditForm->Board(), lexicon, rules), *erudit::ParseRack("ОН*"_cp1251, error));
  ASSERT_GT(engine.size(), 5u);
  std::vector<std::string> expected;
  for (const erudit::Move& move : engine) expected.push_back(MoveLine(move));
  EXPECT_EQ(drive::ListLines(EruditForm->MovesList), expected);
  EXPECT_EQ(EruditForm->MovesCount->Caption(), std::string("Ходов: "_cp1251) + std::to_string(engine.size()));

  // A rack that makes nothing here.
  drive::Clear(EruditForm->RackEdit);
  drive::Type(EruditForm->RackEdit, "ЩЩ"_cp1251);
  EXPECT_TRUE(FindMoves().empty());
  EXPECT_TRUE(drive::ListLines(EruditForm->MovesList).empty());
  EXPECT_EQ(EruditForm->MovesCount->Caption(), "Ходов нет"_cp1251);
}

TEST_F(EruditWindowTest, ChoosingAMoveShowsItAndPlayingItPutsItsTilesAndEmptiesTheRack) {
  TypeKot();
  drive::Type(EruditForm->RackEdit, "ыл*"_cp1251);
  EXPECT_TRUE(FindMoves().empty());
  EXPECT_FALSE(EruditForm->Button2->Enabled());
  const std::vector<erudit::Move>& moves = EruditForm->Moves();
  // A move of a real tile and the star, such as КОЛ down from К with a star's О.
  int chosen = -1;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    if (moves[i].placedCount == 2 && (moves[i].placed[0].tile.star || moves[i].placed[1].tile.star))
      chosen = static_cast<int>(i);
  }
  ASSERT_GE(chosen, 0);
  const erudit::Move move = moves[static_cast<std::size_t>(chosen)];
  drive::Choose(EruditForm->MovesList, chosen);
  EXPECT_TRUE(EruditForm->Button2->Enabled());
  for (int i = 0; i < move.placedCount; ++i) {
    const int square = move.placed[static_cast<std::size_t>(i)].square;
    EXPECT_EQ(SquareColor(square / erudit::kSize, square % erudit::kSize), view::kShownMoveColor);
    // Shown, not put.
    EXPECT_FALSE(EruditForm->Board().Filled(square));
  }

  drive::Click(EruditForm->Button2);
  for (int i = 0; i < move.placedCount; ++i) {
    const erudit::PlacedTile& placed = move.placed[static_cast<std::size_t>(i)];
    EXPECT_EQ(EruditForm->Board().tiles[placed.square], placed.tile);
    EXPECT_EQ(SquareColor(placed.square / erudit::kSize, placed.square % erudit::kSize), view::kTileColor);
  }
  // The star and the letter put are gone from the rack, the other letter stays.
  EXPECT_EQ(EruditForm->RackEdit->Text().size(), 1u);
  EXPECT_TRUE(drive::ListLines(EruditForm->MovesList).empty());
  EXPECT_FALSE(EruditForm->Button2->Enabled());
  // The board played on is a position as any other.
  EXPECT_TRUE(FindMoves().empty());
}

TEST_F(EruditWindowTest, RefusesWhatIsNoRackNoPositionOrNoDictionary) {
  struct Row {
    const char* name;
    std::function<void()> prepare;
    const char* message;
    int square = -1;  ///< named by the message: the cursor goes there
  };
  const Row rows[] = {
      {"empty rack", [] {}, "Фишек 0, а их бывает от 1 до 7: русские буквы и * за звёздочку."},
      {"Latin letter pasted", [] { drive::Paste(EruditForm->RackEdit, "ОA"); },
       "В фишках не русская буква и не звёздочка: \"A\"."},
      {"space typed", [] { drive::Type(EruditForm->RackEdit, "о о"_cp1251); },
       "В фишках не русская буква и не звёздочка: пробел."},
      {"centre empty",
       [] {
         drive::Type(EruditForm->RackEdit, "ы"_cp1251);
         TypeAt(0, 0, "кот"_cp1251);
       },
       "Центральная клетка 8.8 пуста, а на поле стоят фишки: первый ход закрывает центр.", erudit::kCentre},
      {"tile apart",
       [] {
         drive::Type(EruditForm->RackEdit, "ы"_cp1251);
         TypeKot();
         TypeAt(2, 3, "о"_cp1251);
       },
       "Фишка в клетке 3.4 стоит отдельно: все фишки на поле связаны с центральной.", SquareAt(2, 3)},
      {"dictionary missing",
       [] {
         drive::Type(EruditForm->RackEdit, "ы"_cp1251);
         EruditForm->DictionaryPath = "missing.txt";
       },
       "Не удалось открыть файл со словами «missing.txt»: нет такого файла или папки"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EruditForm->FormCreate();
    row.prepare();
    const std::vector<drive::SeenBox> seen = FindMoves({TMsgResult::Ok});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "Ошибка"_cp1251);
    EXPECT_EQ(cp1251::ToUtf8(seen[0].text), row.message);
    EXPECT_TRUE(drive::ListLines(EruditForm->MovesList).empty());
    // The square a board's fault names is where the player types next.
    if (row.square >= 0) {
      EXPECT_EQ(EruditForm->Cursor(), row.square);
    }
  }
  // The rack takes seven tiles at most, as capitals.
  EruditForm->FormCreate();
  drive::Type(EruditForm->RackEdit, "ко*абвгд"_cp1251);
  EXPECT_EQ(EruditForm->RackEdit->Text(), "КО*АБВГ"_cp1251);
}

TEST_F(EruditWindowTest, WarnsOfWordsTheDictionaryLacksAndListsTheMovesAllTheSame) {
  TypeAt(7, 7, "ктр"_cp1251);
  drive::Type(EruditForm->RackEdit, "о"_cp1251);
  const std::vector<drive::SeenBox> seen = FindMoves({TMsgResult::Ok});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(cp1251::ToUtf8(seen[0].text),
            "В словаре нет слов с поля:\nКТР (8.8 по горизонтали)\nХоды найдены и с ними.");
  EXPECT_EQ(EruditForm->MovesCount->Caption(), "Ходов нет"_cp1251);
}

}  // namespace
