// The engine against the plain reference, move for move and score for
// score, on the positions of random self-played games.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "erudit/move_generator.h"
#include "erudit/position.h"
#include "erudit_fixture.h"
#include "search/dictionary_scan.h"
#include "testing/dictionaries.h"
#include "testing/erudit_reference.h"
#include "testing/memory_reader.h"

namespace {

using erudit::Direction;

// Few letters, so that words cross often; Ё and Е for --yo, Ф for a high value.
const std::string kLetters = cp1251::FromUtf8("АЕЁИОКЛМНРТФ");

// Word lengths run from 2 to 5, and on a quarter of draws up to 4 more, so 2 to 9 letters. The
// appended repeat of words[3] needs count to be at least 4.
std::vector<std::string> RandomDictionary(std::mt19937& random, int count) {
  std::vector<std::string> words;
  for (int i = 0; i < count; ++i) {
    // Mostly short words, some long enough for a whole rack.
    const std::size_t length = 2 + random() % 4 + (random() % 4 == 0 ? random() % 5 : 0);
    std::string word;
    // Each letter of kLetters is one cp1251 byte, so indexing by byte picks whole letters.
    for (std::size_t j = 0; j < length; ++j) word += kLetters[random() % kLetters.size()];
    words.push_back(word);
  }
  words.push_back(words[3]);  // a repeated word makes its moves once
  return words;
}

// Each square gets, with chance 3 in 8, one of the values 1 to 4 cast to Premium, and 0 otherwise.
erudit::PremiumMap RandomPremiums(std::mt19937& random) {
  erudit::PremiumMap map{};
  for (auto& premium : map) premium = static_cast<erudit::Premium>(random() % 8 < 3 ? 1 + random() % 4 : 0);
  return map;
}

// Renders a move for failure messages: the word in UTF-8, its start square, direction and score,
// then each placed tile as square=letter, with * after a star tile.
std::string Describe(const erudit_reference::Move& move) {
  std::string text = cp1251::ToUtf8(move.word);
  text.append(" at ").append(std::to_string(move.start));
  text.append(move.direction == Direction::kAcross ? " across, " : " down, ")
      .append(std::to_string(move.score));
  for (const auto& p : move.placed) {
    text.append(" ").append(std::to_string(p.square)).append("=");
    text.append(cp1251::ToUtf8(std::string(1, p.tile.letter))).append(p.tile.star ? "*" : "");
  }
  return text;
}

/// The moves one side has and the other lacks, a few of them.
std::string Difference(const std::vector<erudit_reference::Move>& a,
                       const std::vector<erudit_reference::Move>& b) {
  // set_difference needs both inputs sorted by the same operator<, which each caller does first.
  // Only the first five missing moves are written, to keep the message short.
  std::vector<erudit_reference::Move> only;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(only));
  std::string text;
  for (std::size_t i = 0; i < only.size() && i < 5; ++i) text += "\n  " + Describe(only[i]);
  return text;
}

// stars is the count of * tiles put in the bag, and yoAsYe goes both to the rules and to the
// lexicon. otherPremiums swaps in a random premium map, and bonus goes to Rules::bonus.
struct GameSetup {
  const char* name;
  int stars;  // in the bag
  bool yoAsYe;
  bool otherPremiums;
  int bonus;
};

// gtest calls this to print a parameter, so failures name the setup instead of dumping its bytes.
void PrintTo(const GameSetup& setup, std::ostream* out) { *out << setup.name; }

// Builds a second Position from the same board, so its cross checks come from reading the board
// afresh. It compares both directions on every empty square, and filled squares are skipped.
void ExpectSameCrossChecks(const erudit::Position& kept, const erudit::Lexicon& lexicon,
                           const erudit::Rules& rules) {
  const erudit::Position fresh(kept.board(), lexicon, rules);
  for (const Direction direction : {Direction::kAcross, Direction::kDown}) {
    for (int square = 0; square < erudit::kSquares; ++square) {
      if (kept.board().Filled(square)) continue;
      ASSERT_EQ(kept.Cross(direction, square), fresh.Cross(direction, square)) << "square " << square;
    }
  }
}

class MoveGeneratorDifferential : public testing::TestWithParam<GameSetup> {};

// Plays random games; at every position the engine must give exactly the
// reference's moves, each once, best first, and the cross checks it keeps
// through the game must be those of the board read afresh. 220 positions a
// setup, 1,100 in all.
TEST_P(MoveGeneratorDifferential, RandomGamesMatchTheReference) {
  const GameSetup& setup = GetParam();
  // Each setup gets its own seed offset: plain 0, yo 1, stars 4, yo_stars_bonus50 7 and
  // another_premium_map 14.
  std::mt19937 random(20261217 + setup.stars * 2 + setup.yoAsYe + setup.otherPremiums * 10);
  // The same 701-word list, repeat included, feeds both the lexicon and the reference.
  const std::vector<std::string> dictionary = RandomDictionary(random, 700);
  erudit::Rules rules;
  rules.yoAsYe = setup.yoAsYe;
  rules.bonus = setup.bonus;
  // Otherwise the rules keep their default premium map.
  if (setup.otherPremiums) rules.premiums = RandomPremiums(random);
  const erudit::Lexicon lexicon = erudit::Lexicon::FromWords(dictionary, setup.yoAsYe, erudit::kSize);
  int positions = 0, starMoves = 0;
  // Games are played one after another until 220 positions have been compared. A game's last
  // position counts even when it has no move.
  while (positions < 220) {
    // The bag holds the setup's stars plus 8 of each of the 12 letters, 96 letters in all.
    std::string bag(static_cast<std::size_t>(setup.stars), '*');
    for (const char letter : kLetters) bag.append(8, letter);
    std::shuffle(bag.begin(), bag.end(), random);
    std::string rackTiles;
    erudit::Position position(erudit::Board{}, lexicon, rules);
    for (;;) {
      // Refills the rack from the back of the shuffled bag up to kRackSize tiles, or until the bag
      // runs out.
      while (rackTiles.size() < erudit::kRackSize && !bag.empty()) {
        rackTiles += bag.back();
        bag.pop_back();
      }
      // An empty rack with an empty bag ends the game.
      if (rackTiles.empty()) break;
      std::string error;
      // The rack string holds only bag tiles, letters and *, so the parse result is dereferenced
      // without a check.
      const erudit::Rack rack = *erudit::ParseRack(rackTiles, error);
      const std::vector<erudit::Move> engine = erudit::GenerateMoves(position, rack);
      // The engine must hand its moves back already ordered by MoveBefore, best first.
      ASSERT_TRUE(std::is_sorted(engine.begin(), engine.end(), erudit::MoveBefore));
      std::vector<erudit_reference::Move> got;
      for (const erudit::Move& move : engine) got.push_back(erudit_reference::FromEngine(move));
      // Once sorted, a move listed twice sits next to its copy, where adjacent_find finds it.
      std::sort(got.begin(), got.end());
      ASSERT_EQ(std::adjacent_find(got.begin(), got.end()), got.end()) << "a move listed twice";
      // The reference reads the raw word list with its repeated word, so a repeated word must not
      // double the engine's moves either.
      std::vector<erudit_reference::Move> expected =
          erudit_reference::Moves(position.board(), rack, rules, dictionary);
      std::sort(expected.begin(), expected.end());
      // Compared as sorted lists, so order does not matter here. The message shows the board and
      // up to five moves that each side lacks.
      ASSERT_TRUE(got == expected) << "position " << positions << ", rack " << cp1251::ToUtf8(rackTiles)
                                   << "\n"
                                   << cp1251::ToUtf8(erudit::BoardText(position.board()))
                                   << "only the engine's:" << Difference(got, expected)
                                   << "\nonly the reference's:" << Difference(expected, got);
      ++positions;
      // A rack with no move ends the game; there is no pass or exchange here.
      if (engine.empty()) break;
      // A random move rather than the best one, so the games reach varied boards.
      const erudit::Move& chosen = engine[random() % engine.size()];
      for (int i = 0; i < chosen.placedCount; ++i) {
        const erudit::Tile& tile = chosen.placed[static_cast<std::size_t>(i)].tile;
        // Each placed tile leaves the rack. A star tile goes out as *, whatever letter it stands
        // for.
        rackTiles.erase(rackTiles.find(tile.star ? '*' : tile.letter), 1);
      }
      // Counts moves whose stars mask is nonzero, that is, whose word holds a star letter.
      starMoves += chosen.stars != 0;
      position.Play(chosen);
      // Play updates the cross checks the position keeps, and they must equal those built from the
      // new board.
      ExpectSameCrossChecks(position, lexicon, rules);
    }
  }
  // The games play the stars they draw.
  if (setup.stars > 0) {
    EXPECT_GT(starMoves, 0);
  }
}

// Five setups; the lambda names each instance after GameSetup::name, so failures and filters use
// it.
INSTANTIATE_TEST_SUITE_P(Setups, MoveGeneratorDifferential,
                         testing::Values(GameSetup{"plain", 0, false, false, 15},
                                         GameSetup{"stars", 2, false, false, 15},
                                         GameSetup{"yo", 0, true, false, 15},
                                         GameSetup{"yo_stars_bonus50", 3, true, false, 50},
                                         GameSetup{"another_premium_map", 2, false, true, 15}),
                         [](const testing::TestParamInfo<GameSetup>& info) { return info.param.name; });

// The nouns of Word.txt, read through the word search for the engine and
// split plainly for the reference: the first moves of a game, each player
// taking the best, with the tiles of the Russian edition and two stars.
TEST(EruditOnWordTxt, AGameMatchesTheReference) {
  // The same bytes of Word.txt go two ways: split on whitespace for the reference, and through
  // DictionaryScan into the engine's lexicon.
  const std::string data = testing_dictionaries::Read("Word.txt");
  std::vector<std::string> nouns;
  std::istringstream in(data);
  for (std::string word; in >> word;) nouns.push_back(word);
  ASSERT_GT(nouns.size(), 40'000u) << "cannot read Word.txt in SOSTAV_DICTIONARY_DIR";
  DictionaryScan scan;
  ASSERT_TRUE(scan.Open(std::make_unique<MemoryReader>(data)));
  ScanResult read;
  const erudit::Lexicon lexicon = erudit::ReadLexicon(scan, false, read);
  // Complete requires the scan to have read the whole file, so both sides start from the same
  // words.
  ASSERT_TRUE(read.Complete());
  const erudit::Rules rules;
  std::string bag = cp1251::FromUtf8(
      "ААААААААББВВВВГГДДДДЕЕЕЕЕЕЕЕЁЖЗЗИИИИИЙККККЛЛЛЛМММНННННООООООООООППППРРРРРСССССТТТТТУУУУФХЦЧШЩЪЫЫЬЬЭЮЯЯ"
      "**");
  // A fixed seed gives the same bag, and so the same game, on each run.
  std::mt19937 random(5);
  std::shuffle(bag.begin(), bag.end(), random);
  std::string rackTiles;
  erudit::Position position(erudit::Board{}, lexicon, rules);
  // Ten turns, each playing the move the engine lists first.
  for (int turn = 0; turn < 10; ++turn) {
    while (rackTiles.size() < erudit::kRackSize && !bag.empty()) {
      rackTiles += bag.back();
      bag.pop_back();
    }
    std::string error;
    const erudit::Rack rack = *erudit::ParseRack(rackTiles, error);
    const auto engine = erudit::GenerateMoves(position, rack);
    std::vector<erudit_reference::Move> got,
        expected = erudit_reference::Moves(position.board(), rack, rules, nouns);
    for (const erudit::Move& move : engine) got.push_back(erudit_reference::FromEngine(move));
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    ASSERT_TRUE(got == expected) << "turn " << turn << ", rack " << cp1251::ToUtf8(rackTiles) << "\n"
                                 << cp1251::ToUtf8(erudit::BoardText(position.board()))
                                 << "only the engine's:" << Difference(got, expected)
                                 << "\nonly the reference's:" << Difference(expected, got);
    // With no move the rack is thrown away, and the next turn draws a fresh rack from the bag.
    if (engine.empty()) {
      rackTiles.clear();
      continue;
    }
    // engine[0] is the engine's first move, which the random games check to be best by MoveBefore.
    for (int i = 0; i < engine[0].placedCount; ++i) {
      const erudit::Tile& tile = engine[0].placed[static_cast<std::size_t>(i)].tile;
      rackTiles.erase(rackTiles.find(tile.star ? '*' : tile.letter), 1);
    }
    position.Play(engine[0]);
  }
}

}  // namespace
