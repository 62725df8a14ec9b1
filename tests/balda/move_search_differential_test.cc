// The engine against the plain reference, on positions of random games.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "balda_fixture.h"
#include "base/cp1251.h"
#include "reference_moves.h"

namespace {

using balda_test::MoveKey;

// Few letters, so that words lie on the field often and chains branch.
const std::string kLetters = cp1251::FromUtf8("АЕЁИКЛНОРТ");

std::string RandomWord(std::mt19937& random, std::size_t length) {
  std::string word;
  for (std::size_t i = 0; i < length; ++i) word += kLetters[random() % kLetters.size()];
  return word;
}

std::vector<std::string> RandomDictionary(std::mt19937& random, int count) {
  std::vector<std::string> words;
  for (int i = 0; i < count; ++i) words.push_back(RandomWord(random, 2 + random() % 6));
  words.push_back(words[7]);  // a repeated word gives its moves once
  return words;
}

struct GameSetup {
  int size;
  bool diagonal;
  bool yoAsYe;
};

// Plays random legal games; at every position the engine must give exactly
// the reference's moves, in order, along chains that spell them.
TEST(MoveSearchDifferential, RandomGamesMatchTheReference) {
  std::mt19937 random(20261215);
  const std::vector<std::string> dictionary = RandomDictionary(random, 300);
  const GameSetup setups[] = {{5, false, false}, {5, true, false},  {6, false, true},
                              {6, true, false},  {7, false, false}, {7, true, true}};
  int positions = 0, moves = 0;
  for (const GameSetup& setup : setups) {
    for (int setupPositions = 0; setupPositions < 170;) {
      balda::Field field = balda::Field::Empty(setup.size);
      const std::string start = RandomWord(random, static_cast<std::size_t>(setup.size));
      std::copy(start.begin(), start.end(), field.cells.begin() + field.MiddleRow() * setup.size);
      std::vector<std::string> played;
      const balda::Rules rules{setup.diagonal, setup.yoAsYe, random() % 3 == 0 ? 3u : 2u};
      for (;;) {
        const auto engine = balda_test::EngineMoves(field, played, rules, dictionary);
        const auto expected = balda_test::ReferenceMoves(field, played, rules, dictionary);
        std::set<MoveKey> got;
        for (const auto& move : engine) {
          got.emplace(move.word, move.cell, move.letter);
          const std::string fault = balda_test::ChainFault(field, move, rules);
          ASSERT_EQ(fault, "") << cp1251::ToUtf8(move.word) << " at " << move.cell;
        }
        ASSERT_EQ(got.size(), engine.size()) << "a move listed twice";
        ASSERT_EQ(got, expected) << "size " << setup.size << ", position " << positions;
        ASSERT_TRUE(std::is_sorted(engine.begin(), engine.end(), balda::MoveBefore));
        ++positions;
        ++setupPositions;
        moves += static_cast<int>(engine.size());
        if (engine.empty()) break;
        const balda::Move& chosen = engine[random() % engine.size()];
        field.cells[static_cast<std::size_t>(chosen.cell)] = chosen.letter;
        played.push_back(chosen.word);
      }
    }
  }
  // The games go on for many moves: the positions are not all dead ends.
  EXPECT_GT(moves, 10 * positions);
}

}  // namespace
