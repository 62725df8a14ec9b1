// The rules of a move, on small fields worked out by hand.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "balda/move_format.h"
#include "balda_fixture.h"
#include "base/cp1251.h"
#include "base/cp1251_literal.h"

namespace {

using balda_test::EngineMoves;
using balda_test::MakeField;

std::string S(std::string_view inCp1251) { return std::string(inCp1251); }

std::vector<std::string> Texts(int size, const std::vector<balda::Move>& moves) {
  std::vector<std::string> texts;
  for (const auto& move : moves) texts.push_back(cp1251::ToUtf8(balda::MoveText(size, move)));
  return texts;
}

class BaldaField : public ::testing::Test {
 protected:
  const balda::Field field_ = MakeField({".....", ".....", S("БАЛДА"_cp1251), ".....", "....."});
  // БАЛДА is the start word and БАЛ was played: both lie on the field through
  // a new cell (А at г2, Л at б2), neither is a move.
  const std::vector<std::string> dictionary_ = {S("БАЛДА"_cp1251), S("БАЛ"_cp1251), S("ЛАДА"_cp1251)};
};

TEST_F(BaldaField, PlayedWordsAndTheStartWordAreNoMoves) {
  EXPECT_TRUE(EngineMoves(field_, {S("БАЛ"_cp1251)}, {}, dictionary_).empty());
  // Without БАЛ among the played words it comes back: Б or Л beside the first А.
  EXPECT_EQ(Texts(5, EngineMoves(field_, {}, {}, dictionary_)),
            (std::vector<std::string>{"БАЛ\tб2=Б\tб2-б3-в3", "БАЛ\tб2=Л\tа3-б3-б2", "БАЛ\tб4=Б\tб4-б3-в3",
                                      "БАЛ\tб4=Л\tа3-б3-б4"}));
}

TEST_F(BaldaField, DiagonalStepsOnlyWhenAsked) {
  // ЛАДА needs its second А beside both Л and Д: only a corner touches both.
  const balda::Rules diagonal{.diagonal = true};
  EXPECT_EQ(Texts(5, EngineMoves(field_, {S("БАЛ"_cp1251)}, diagonal, dictionary_)),
            (std::vector<std::string>{"ЛАДА\tв2=А\tв3-в2-г3-д3", "ЛАДА\tг2=А\tв3-г2-г3-д3",
                                      "ЛАДА\tв4=А\tв3-в4-г3-д3", "ЛАДА\tг4=А\tв3-г4-г3-д3"}));
}

TEST(MoveSearch, YoReadAsYe) {
  const balda::Field field = MakeField({"...", S("ЕЛК"_cp1251), "..."});
  const std::vector<std::string> dictionary = {S("ЁЛКА"_cp1251)};
  // Ё and А would be two new letters.
  EXPECT_TRUE(EngineMoves(field, {}, {}, dictionary).empty());
  EXPECT_EQ(Texts(3, EngineMoves(field, {}, {.yoAsYe = true}, dictionary)),
            (std::vector<std::string>{"ЕЛКА\tв1=А\tа2-б2-в2-в1", "ЕЛКА\tв3=А\tа2-б2-в2-в3"}));
  // A played word with Ё counts as played with Е.
  EXPECT_TRUE(EngineMoves(field, {S("ЁЛКА"_cp1251)}, {.yoAsYe = true}, dictionary).empty());
}

TEST(MoveSearch, OnlyWordsOfTheMinimumLength) {
  const balda::Field field = MakeField({"...", S("КОТ"_cp1251), "..."});
  const std::vector<std::string> dictionary = {S("ОТ"_cp1251), S("КОТЫ"_cp1251)};
  EXPECT_EQ(Texts(3, EngineMoves(field, {}, {}, dictionary)),
            (std::vector<std::string>{"КОТЫ\tв1=Ы\tа2-б2-в2-в1", "КОТЫ\tв3=Ы\tа2-б2-в2-в3", "ОТ\tб1=Т\tб2-б1",
                                      "ОТ\tв1=О\tв1-в2", "ОТ\tб3=Т\tб2-б3", "ОТ\tв3=О\tв3-в2"}));
  EXPECT_EQ(Texts(3, EngineMoves(field, {}, {.minLength = 3}, dictionary)),
            (std::vector<std::string>{"КОТЫ\tв1=Ы\tа2-б2-в2-в1", "КОТЫ\tв3=Ы\tа2-б2-в2-в3"}));
}

TEST(MoveOrder, LongerFirstThenAlphabeticalWithYoAfterYe) {
  std::vector<balda::Move> moves;
  for (const auto word : {"ЖА"_cp1251, "ЁЖ"_cp1251, "ЕЖИ"_cp1251, "ЕЖ"_cp1251, "ЯК"_cp1251, "АБ"_cp1251})
    moves.push_back({std::string(word), 0, 'x', {}});
  std::sort(moves.begin(), moves.end(), balda::MoveBefore);
  std::vector<std::string> words;
  for (const auto& move : moves) words.push_back(cp1251::ToUtf8(move.word));
  EXPECT_EQ(words, (std::vector<std::string>{"ЕЖИ", "АБ", "ЕЖ", "ЁЖ", "ЖА", "ЯК"}));
}

TEST(CellNames, ColumnsByLetterRowsFromTheTop) {
  struct Case {
    int size, cell;
    const char* name;
  };
  for (const Case& c : {Case{5, 0, "а1"}, Case{5, 4, "д1"}, Case{5, 5, "а2"}, Case{5, 24, "д5"},
                        Case{7, 48, "ж7"}, Case{10, 9, "к1"}, Case{10, 99, "к10"}}) {
    EXPECT_EQ(cp1251::ToUtf8(balda::CellName(c.size, c.cell)), c.name) << c.cell;
  }
}

TEST(MoveJson, OneObjectWithTheChain) {
  const balda::Move move{S("КОТЫ"_cp1251), 8, S("Ы"_cp1251)[0], {3, 4, 5, 8}};
  EXPECT_EQ(balda::MoveJson(3, move),
            R"({"word":"КОТЫ","length":4,"cell":"в3","letter":"Ы","chain":["а2","б2","в2","в3"]})");
}

}  // namespace

namespace {

TEST(MoveSearch, RefusesAFieldItCannotHold) {
  EXPECT_THROW(balda::MovesAmong(balda::Field::Empty(balda::kMaxSize + 1), {}, {}, {}),
               std::invalid_argument);
  EXPECT_THROW(balda::MovesAmong(balda::Field{5, std::string(24, balda::kEmpty)}, {}, {}, {}),
               std::invalid_argument);
  EXPECT_NO_THROW(balda::MovesAmong(balda::Field::Empty(balda::kMaxSize), {}, {}, {}));
}

}  // namespace
