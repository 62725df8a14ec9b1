// The words still possible, as the engine finds them from what the clues
// say (Knowledge), against the plain reference that marks every word
// against every guess, on random games with repeated letters; the clues are
// typed as a player would and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "guess/clue.h"
#include "guess/knowledge.h"
#include "guess/marks.h"
#include "guess_fixture.h"
#include "testing/guess_reference.h"

namespace {

TEST(PossibleWordsDifferential, RandomGamesMatchTheReference) {
  std::mt19937 random(20261217);
  const std::vector<std::string> words = guess_test::RandomList(random, 600);
  int games = 0, narrowed = 0;
  for (; games < 1500; ++games) {
    const std::string& hidden = words[random() % words.size()];
    guess::Knowledge knowledge;
    std::vector<guess::Clue> clues;
    for (int turn = 0; turn < 6; ++turn) {
      // Guesses from the list and outside it.
      const std::string guessed =
          random() % 2 ? words[random() % words.size()] : guess_test::RandomWord(random);
      const guess::Marks marks = guess::Decode(guess::MarksOf(guessed, hidden));
      ASSERT_EQ(marks, guess_reference::MarksOf(guessed, hidden))
          << cp1251::ToUtf8(guessed) << " against " << cp1251::ToUtf8(hidden);
      // Marks a game gives are always read back.
      std::string error;
      const auto clue = guess::ParseClue(guessed + ":" + guess::MarksText(marks), false, error);
      ASSERT_TRUE(clue) << cp1251::ToUtf8(error);
      knowledge.Add(*clue);
      clues.push_back(*clue);
      std::vector<std::string> possible;
      std::copy_if(words.begin(), words.end(), std::back_inserter(possible),
                   [&](const std::string& word) { return knowledge.Allows(word); });
      ASSERT_EQ(possible, guess_reference::Possible(words, clues)) << "game " << games << ", turn " << turn;
      ASSERT_NE(std::find(possible.begin(), possible.end(), hidden), possible.end());
      narrowed += possible.size() > 1 && possible.size() < words.size() / 4;
      if (marks == guess::Decode(guess::kAllInPlace)) break;
    }
  }
  // Most turns leave some words, neither all nor one: the sets compared are not trivial.
  EXPECT_GT(narrowed, games);
}

TEST(PossibleWordsDifferential, CluesOfDifferentHiddenWordsLeaveNone) {
  // Marks from two hidden words contradict each other: no word agrees.
  const std::string kobra = cp1251::FromUtf8("КОБРА"), karta = cp1251::FromUtf8("КАРТА");
  guess::Knowledge knowledge;
  std::string error;
  knowledge.Add(*guess::ParseClue(kobra + ":+++++", false, error));
  knowledge.Add(*guess::ParseClue(karta + ":+++++", false, error));
  EXPECT_FALSE(knowledge.Allows(kobra));
  EXPECT_FALSE(knowledge.Allows(karta));
}

}  // namespace
