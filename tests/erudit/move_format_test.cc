// A move as a player reads it and as a program does.
#include "erudit/move_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/cp1251.h"
#include "erudit/move_generator.h"
#include "erudit/position.h"
#include "erudit_fixture.h"

namespace {

TEST(MoveFormat, TextAndJsonOfAMoveWithAStar) {
  const erudit::Lexicon lexicon = erudit_test::LexiconOf({"ФАТ", "ФО", "АН"});
  const erudit::Rules rules;
  const erudit::Board board = erudit_test::BoardOf(erudit_test::Rows({{8, ".......ТОН....."}}));
  const auto moves =
      erudit::GenerateMoves(erudit::Position(board, lexicon, rules), erudit_test::RackOf("Ф*Т"));
  // The move at zero-based (6, 8) is the one printed as 7.9: ФАТ above the О and Н of ТОН, making
  // ФО and АН down.
  const auto fat = std::find_if(moves.begin(), moves.end(),
                                [](const erudit::Move& m) { return m.start == erudit::SquareAt(6, 8); });
  ASSERT_NE(fat, moves.end());
  // Ф on L2: 20 + 0 + 1 across, 20 + 1 in ФО, 0 + 1 in АН.
  EXPECT_EQ(cp1251::ToUtf8(erudit::MoveText(*fat)), "ФаТ\t43\t7.9 across\tФ7.9 а7.10 Т7.11");
  // The board is passed so the JSON can list the cross words ФО and АН; in it the star's letter is
  // a capital with "star" set.
  EXPECT_EQ(cp1251::ToUtf8(erudit::MoveJson(board, *fat)),
            "{\"word\":\"ФАТ\",\"score\":43,\"row\":7,\"column\":9,\"direction\":\"across\","
            "\"words\":[\"ФАТ\",\"ФО\",\"АН\"],\"placed\":[{\"row\":7,\"column\":9,\"letter\":\"Ф\",\"star\":"
            "false},"
            "{\"row\":7,\"column\":10,\"letter\":\"А\",\"star\":true},"
            "{\"row\":7,\"column\":11,\"letter\":\"Т\",\"star\":false}]}");
}

TEST(MoveFormat, AStarOnTheBoardIsSmallInTheWord) {
  const erudit::Lexicon lexicon = erudit_test::LexiconOf({"ЁЖИК"});
  const erudit::Rules rules;
  const erudit::Board board = erudit_test::BoardOf(erudit_test::Rows({{8, ".......ёж......"}}));
  const auto moves =
      erudit::GenerateMoves(erudit::Position(board, lexicon, rules), erudit_test::RackOf("ИК"));
  // The only move extends the board's ёж to ЁЖИК; the board's star stays small in the word, and
  // only И and К are listed as placed.
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(cp1251::ToUtf8(erudit::MoveText(moves[0])), "ёжИК\t3\t8.8 across\tИ8.10 К8.11");
}

}  // namespace
