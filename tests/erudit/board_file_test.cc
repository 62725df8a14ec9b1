// Reading a board file: the good ones in either encoding, the bad ones with
// a message that names the line and square.
#include "erudit/board_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cp1251.h"
#include "erudit/board_words.h"
#include "erudit_fixture.h"

namespace {

using erudit_test::Rows;

// A row with no tile: fifteen squares of '.'.
const std::string kEmptyRow(15, '.');

/// 15 rows, those given replacing the first ones.
std::string BoardFile(std::vector<std::string> rows, const std::string& lineEnd = "\n") {
  // Pads with empty rows up to 15, and drops any row past the fifteenth, so the text always has
  // exactly 15 rows, each ending in `lineEnd`, the last one included.
  rows.resize(15, kEmptyRow);
  std::string text;
  for (const std::string& row : rows) text += row + lineEnd;
  return text;
}

TEST(BoardFile, ReadsTilesAndStarsInEitherEncoding) {
  const std::string utf8 =
      BoardFile(Rows({{7, ". . . . . . . к . . . . . . ."}, {8, ".......КОТ....."}}), "\r\n");
  std::string error;
  const auto fromUtf8 = erudit::ParseBoard(utf8, error);
  ASSERT_TRUE(fromUtf8) << error;
  // The same text in Windows-1251 must give a board equal to the UTF-8 one.
  const auto fromCp1251 = erudit::ParseBoard(cp1251::FromUtf8(utf8), error);
  ASSERT_TRUE(fromCp1251) << error;
  EXPECT_EQ(*fromUtf8, *fromCp1251);
  const erudit::Tile star = fromUtf8->tiles[erudit::SquareAt(6, 7)];
  // A tile holds the Windows-1251 byte of its capital and a star flag, so the small к reads as К
  // with the flag set.
  EXPECT_EQ(star, (erudit::Tile{cp1251::FromUtf8("К")[0], true}));
  EXPECT_EQ(fromUtf8->tiles[erudit::kCentre], (erudit::Tile{cp1251::FromUtf8("К")[0], false}));
  // Written back in the file's notation, without the spaces.
  EXPECT_EQ(cp1251::ToUtf8(erudit::BoardText(*fromUtf8)),
            BoardFile(Rows({{7, ".......к......."}, {8, ".......КОТ....."}})));
}

// Blank lines after the fifteenth row are not counted as rows, unlike the sixteenth row of dots
// refused below.
TEST(BoardFile, AnEmptyBoardIsTheFirstMove) {
  std::string error;
  const auto board = erudit::ParseBoard(BoardFile({}) + "\n\n", error);
  ASSERT_TRUE(board) << error;
  EXPECT_TRUE(board->IsEmpty());
}

TEST(BoardFile, BadBoardsAreRefusedWithTheirPlace) {
  struct Bad {
    const char* name;
    std::string text;
    std::string message;  // UTF-8
  };
  // Drops the first row and its newline, 15 dots plus '\n' = 16 bytes, leaving 14 rows.
  const std::string board14 = BoardFile({}).substr(16);
  // Squares in the messages count from 1: the '1' of ".......КО1....." is byte 9, square 10; a row
  // of spaces has 0 squares.
  const Bad cases[] = {
      {"fourteen rows", board14, "the board has 14 lines, but a board has 15 rows of 15 squares"},
      {"sixteen rows", BoardFile({}) + kEmptyRow + "\n",
       "the board has 16 lines, but a board has 15 rows of 15 squares"},
      {"a long row", BoardFile(Rows({{3, kEmptyRow + "."}})),
       "line 3: the row has 16 squares, but a row has 15"},
      {"a blank row inside", BoardFile(Rows({{5, "  "}})), "line 5: the row has 0 squares, but a row has 15"},
      {"a Latin letter", BoardFile(Rows({{8, ".......K......."}})),
       "line 8, square 8: 'K' is no letter (a square holds '.', a capital for a tile, a small letter for a "
       "star)"},
      {"a digit", BoardFile(Rows({{8, ".......КО1....."}})),
       "line 8, square 10: '1' is no letter (a square holds '.', a capital for a tile, a small letter for a "
       "star)"},
      {"a character Windows-1251 lacks", BoardFile(Rows({{2, "☃.............."}})),
       "line 2: U+2603 is not a Russian letter"},
      {"an empty centre", BoardFile(Rows({{1, "КОТ............"}})),
       "line 8, square 8: the centre is empty, but tiles stand on the board: the first move covers it"},
      {"a tile apart", BoardFile(Rows({{8, ".......КОТ....."}, {10, "..........Н...."}})),
       "line 10, square 11: the tile stands apart from the rest: every tile is joined to the centre's"},
  };
  // A fresh `error` for each case; the message comes back in Windows-1251 and is compared in
  // UTF-8.
  for (const Bad& bad : cases) {
    std::string error;
    EXPECT_FALSE(erudit::ParseBoard(bad.text, error)) << bad.name;
    EXPECT_EQ(cp1251::ToUtf8(error), bad.message) << bad.name;
  }
}

// Т above the К of КОТ and Р below its Т make the down words ТК and ТР; each warning names the
// word's first square, counted from 1.
TEST(BoardFile, WordsTheDictionaryLacksAreNamed) {
  const erudit::Board board =
      erudit_test::BoardOf(Rows({{7, ".......Т......."}, {8, ".......КОТ....."}, {9, ".........Р....."}}));
  const erudit::Lexicon lexicon = erudit_test::LexiconOf({"КОТ"});
  std::vector<std::string> warnings;
  for (const auto& word : erudit::UnknownWords(board, lexicon))
    warnings.push_back(cp1251::ToUtf8(erudit::UnknownWordWarning(word)));
  EXPECT_EQ(warnings,
            (std::vector<std::string>{"line 7, square 8: ТК (down) is no word of the dictionary",
                                      "line 8, square 10: ТР (down) is no word of the dictionary"}));
}

// Small letters are accepted; the rack holds 1 to 7 tiles, stars included.
TEST(Rack, ReadsLettersAndStarsAndRefusesBadOnes) {
  struct Row {
    const char* text;  // UTF-8
    bool good;
    std::string message;
  };
  const Row rows[] = {
      {"КОТ*", true, ""},
      {"к*", true, ""},
      {"АБВГДЕЁ", true, ""},
      {"", false, "the rack has 0 tiles, but it holds 1 to 7"},
      {"АБВГДЕЖЗ", false, "the rack has 8 tiles, but it holds 1 to 7"},
      {"КО?", false, "the rack holds '?', which is no tile (a rack holds Russian letters and * for a star)"},
  };
  for (const Row& row : rows) {
    std::string error;
    const auto rack = erudit::ParseRack(cp1251::FromUtf8(row.text), error);
    EXPECT_EQ(rack.has_value(), row.good) << row.text;
    EXPECT_EQ(cp1251::ToUtf8(error), row.message) << row.text;
  }
  std::string error;
  // Ё keeps its own count and is not folded into Е; Size counts letters and stars together: 2 + 2
  // + 1 = 5.
  const auto rack = erudit::ParseRack(cp1251::FromUtf8("ЁЁ**К"), error);
  ASSERT_TRUE(rack);
  EXPECT_EQ(rack->counts[erudit::kYo], 2);
  EXPECT_EQ(rack->stars, 2);
  EXPECT_EQ(rack->Size(), 5);
}

}  // namespace
