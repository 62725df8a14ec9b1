// The engine's moves on small positions worked out by hand: the rules that
// engine and reference could both misread.
#include "erudit/move_generator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "erudit/board_words.h"
#include "erudit/position.h"
#include "erudit_fixture.h"

namespace {

using erudit::Direction;
using erudit_test::BoardOf;
using erudit_test::Rows;

// A move a case must contain, looked up by word, start and direction; its score is then compared.
struct Expected {
  std::string word;  // UTF-8
  int row, column;   // 1-based, of the first letter
  Direction direction;
  int score;
};

// When premiums is given, it replaces the whole map: unlisted squares get the zero Premium, so
// {{0, kNone}} leaves a map with no premium squares. moveCount is the number of all moves
// returned.
struct Case {
  const char* name;
  std::vector<std::string> rows;  // the board's first rows
  std::string rack;
  std::vector<std::string> words;
  std::vector<std::pair<int, erudit::Premium>> premiums;  // the squares of another map; default when empty
  int bonus;
  std::size_t moveCount;
  std::vector<Expected> expected;  // among the moves; the first of them is the best
};

// In the first case, 8 is the letters' sum of 4 doubled by the centre's W2, and the 6 moves are
// three placements through the centre each way. In the second, only the across КОТ at columns 7
// and 8 covers both the W2 centre and the W3 to its right, giving 4 × 2 × 3 = 24.
std::vector<Case> Cases() {
  using enum erudit::Premium;
  // In the cases' 1-based terms this is row 8, column 8, which every first move covers; centre + 1
  // is the square to its right.
  const int centre = erudit::kCentre;
  // In the ФА case the across move sets Ф above О, so 42 adds ФА and the cross word ФО; the down
  // move lays Ф alone and scores ФО's 21. The whole-rack cases count 7 placements of the 7-letter
  // word and 5 of the 5-letter word each way, 24 moves, and only the full word earns the bonus.
  // The star's О adds nothing to КОТ.
  return {
      {"first move covers the centre, whose W2 doubles it",
       {},
       "КОТ",
       {"КОТ"},
       {},
       15,
       6,
       {{"КОТ", 6, 8, Direction::kDown, 8}, {"КОТ", 8, 6, Direction::kAcross, 8}}},
      {"two word premiums under one word multiply",
       {},
       "КОТ",
       {"КОТ"},
       {{centre, kDoubleWord}, {centre + 1, kTripleWord}},
       15,
       6,
       {{"КОТ", 8, 7, Direction::kAcross, 24}, {"КОТ", 8, 8, Direction::kAcross, 24}}},
      {"a premium under an old tile counts nothing",
       Rows({{8, ".......РОТ....."}}),
       "К",
       {"КРОТ"},
       {},
       15,
       1,
       {{"КРОТ", 8, 7, Direction::kAcross, 5}}},
      {"a letter premium counts in the main word and the cross word",
       Rows({{8, ".......ТО......"}}),
       "ФА",
       {"ФА", "ФО"},
       {},
       15,
       2,
       {{"ФА", 7, 9, Direction::kAcross, 42}, {"ФО", 7, 9, Direction::kDown, 21}}},
      {"a whole rack earns the bonus",
       {},
       "АВТОРКА",
       {"АВТОРКА", "АВТОР"},
       {{0, kNone}},
       15,
       7 + 7 + 5 + 5,
       {{"АВТОРКА", 2, 8, Direction::kDown, 8 + 15}, {"АВТОР", 4, 8, Direction::kDown, 5}}},
      {"the international game's bonus",
       {},
       "АВТОРКА",
       {"АВТОРКА"},
       {{0, kNone}},
       50,
       14,
       {{"АВТОРКА", 2, 8, Direction::kDown, 8 + 50}}},
      {"a star scores nothing",
       {},
       "К*Т",
       {"КОТ"},
       {{0, kNone}},
       15,
       6,
       {{"КОТ", 6, 8, Direction::kDown, 3}}},
      {"an empty dictionary makes no move", {}, "КОТ", {}, {}, 15, 0, {}},
      {"one tile goes across on a tie",
       Rows({{8, ".......ОН......"}, {9, "........К......"}}),
       "Т",
       {"ОТ", "ТК"},
       {},
       15,
       1,
       {{"ТК", 9, 8, Direction::kAcross, 5}}},
      {"one tile goes the way of its longer word",
       Rows({{8, ".......О......."}, {9, ".......Н......."}}),
       "Т",
       {"ТОН", "ТО"},
       {},
       15,
       2,
       {{"ТОН", 7, 8, Direction::kDown, 3}, {"ТО", 8, 7, Direction::kAcross, 2}}},
  };
}

// Builds the rules from bonus and premiums, generates moves from a fresh Position, and checks the
// move count. It then finds each expected move and its score. Only the first expected move must
// also come first.
TEST(MoveGeneratorScore, HandWorkedPositions) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    erudit::Rules rules;
    rules.bonus = c.bonus;
    if (!c.premiums.empty()) {
      rules.premiums = {};
      for (const auto& [square, premium] : c.premiums)
        rules.premiums[static_cast<std::size_t>(square)] = premium;
    }
    const erudit::Lexicon lexicon = erudit_test::LexiconOf(c.words);
    const erudit::Position position(BoardOf(c.rows), lexicon, rules);
    const auto moves = erudit::GenerateMoves(position, erudit_test::RackOf(c.rack));
    EXPECT_EQ(moves.size(), c.moveCount);
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      const Expected& e = c.expected[i];
      const auto found = std::find_if(moves.begin(), moves.end(), [&](const erudit::Move& m) {
        // Expected squares are 1-based, while SquareAt takes a 0-based row and column.
        return m.word == cp1251::FromUtf8(e.word) && m.start == erudit::SquareAt(e.row - 1, e.column - 1) &&
               m.direction == e.direction;
      });
      ASSERT_NE(found, moves.end()) << e.word;
      EXPECT_EQ(found->score, e.score) << e.word;
      if (i == 0) {
        EXPECT_EQ(found, moves.begin()) << e.word << " is not the best";
      }
    }
  }
}

// The small к on the board is a star already played as К, and the rack's * can only make О. So
// every move spells КОТ with bits 0 and 1 of stars set, one per starred letter of the word.
TEST(MoveGeneratorScore, StarLettersAreMarkedInTheWord) {
  const erudit::Lexicon lexicon = erudit_test::LexiconOf({"КОТ"});
  const erudit::Rules rules;
  const erudit::Position position(BoardOf(Rows({{8, ".......к......."}})), lexicon, rules);
  const auto moves = erudit::GenerateMoves(position, erudit_test::RackOf("*Т"));
  ASSERT_FALSE(moves.empty());
  for (const erudit::Move& move : moves) {
    EXPECT_EQ(move.word, cp1251::FromUtf8("КОТ"));
    EXPECT_EQ(move.stars, 0b011) << "the old star and the new one";
  }
}

// ТОН lies on row 8 from column 8. ФАТ across row 7 from column 9 sets Ф above О and А above Н,
// making the cross words ФО and АН. WordsOfMove must give the main word first, then its cross
// words.
TEST(MoveGeneratorScore, AMoveListsTheMainWordThenItsCrossWords) {
  const erudit::Lexicon lexicon = erudit_test::LexiconOf({"ФАТ", "ФО", "АН"});
  const erudit::Rules rules;
  const erudit::Board board = BoardOf(Rows({{8, ".......ТОН....."}}));
  const auto moves =
      erudit::GenerateMoves(erudit::Position(board, lexicon, rules), erudit_test::RackOf("ФАТ"));
  const auto fat = std::find_if(moves.begin(), moves.end(),
                                [](const erudit::Move& m) { return m.start == erudit::SquareAt(6, 8); });
  ASSERT_NE(fat, moves.end());
  EXPECT_EQ(erudit_test::Words({"ФАТ", "ФО", "АН"}), erudit::WordsOfMove(board, *fat));
}

}  // namespace
