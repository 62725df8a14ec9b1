// The advice after the clues: the words still possible, in list order, and
// a guess that hard mode allows.
#include "guess/advice.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "guess/games.h"
#include "guess/opening.h"
#include "guess_fixture.h"
#include "testing/guess_reference.h"

namespace {

TEST(Advice, CandidatesAndAGuessThatAgreesInHardMode) {
  std::mt19937 random(7);
  const std::vector<std::string> words = guess_test::RandomList(random, 300);
  const std::vector<std::string> more = guess_test::RandomList(random, 50);
  for (int game = 0; game < 40; ++game) {
    const std::string& hidden = words[random() % words.size()];
    std::vector<guess::Clue> clues;
    for (const bool hard : {false, true}) {
      clues.clear();
      for (int turn = 0; turn < 3; ++turn) {
        const guess::Advice advice = guess::Advise(words, more, clues, hard);
        ASSERT_EQ(advice.candidates, guess_reference::Possible(words, clues));
        if (hard) {
          ASSERT_EQ(guess_reference::Possible({advice.guess}, clues).size(), 1u);
        }
        clues.push_back({advice.guess, guess_reference::MarksOf(advice.guess, hidden)});
      }
    }
  }
}

TEST(Advice, NoWordWhenTheCluesContradictTheList) {
  const std::vector<std::string> words = {cp1251::FromUtf8("КОБРА"), cp1251::FromUtf8("КАРТА")};
  std::string error;
  const auto clue = guess::ParseClue(cp1251::FromUtf8("ШМЕЛЬ:+++++"), false, error);
  const guess::Advice advice = guess::Advise(words, {}, {*clue}, false);
  EXPECT_TRUE(advice.candidates.empty());
  EXPECT_TRUE(advice.guess.empty());
}

TEST(Advice, ExpectedLeftAveragesTheWordsLeftOverGames) {
  // Every guess here is one of the words and leaves, besides itself found,
  // a pair (ЛОБРА and МОБРА, or КОБРА and one of them) and one word alone:
  // (2 * 2 + 1 * 1) / 4 words left on average; a found word leaves none.
  const std::vector<std::string> words = {cp1251::FromUtf8("КОБРА"), cp1251::FromUtf8("ЛОБРА"),
                                          cp1251::FromUtf8("МОБРА"), cp1251::FromUtf8("КАРТА")};
  const guess::Advice advice = guess::Advise(words, {}, {}, false);
  EXPECT_EQ(advice.candidates, words);
  EXPECT_DOUBLE_EQ(advice.expectedLeft, 1.25);
}

TEST(Advice, AgreesWithTheGamesOfTheFigures) {
  // The advice works on a table of the candidates alone; after each clue
  // of a game it must name the guess the game goes on with.
  std::mt19937 random(11);
  const std::vector<std::string> words = guess_test::RandomList(random, 200);
  const std::vector<std::string> more = guess_test::RandomList(random, 40);
  for (const bool hard : {false, true}) {
    const guess::MarksTable table(words, more);
    guess::Strategy strategy(table, hard);
    const int opening = guess::Opening(strategy);
    for (int hidden = 0; hidden < static_cast<int>(words.size()); hidden += 3) {
      std::vector<guess::Clue> clues;
      for (const guess::Turn& turn : guess::PlayGame(strategy, opening, hidden)) {
        const std::string& guessed = table.guesses()[static_cast<std::size_t>(turn.guess)];
        ASSERT_EQ(cp1251::ToUtf8(guess::Advise(words, more, clues, hard).guess), cp1251::ToUtf8(guessed))
            << "hidden " << hidden << ", turn " << clues.size() << (hard ? ", hard" : "");
        clues.push_back({guessed, guess::Decode(turn.marks)});
      }
    }
  }
}

}  // namespace
