// The choice of the next guess and the games it plays: the least guesses
// on lists small enough to try everything, games that follow the tree the
// figures come from, and hard mode's rule.
#include "guess/strategy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "guess/games.h"
#include "guess/opening.h"
#include "guess_fixture.h"
#include "testing/guess_reference.h"

namespace {

guess::WordIndices Everyone(const guess::MarksTable& table) {
  guess::WordIndices all(table.answers().size());
  std::iota(all.begin(), all.end(), 0);
  return all;
}

/// Every game of random lists of `fewest` to `fewest + 5` answers (4 to 9
/// by default) alike but for a letter or two (hard to tell apart: one guess rarely does it, and guesses from
/// outside them may help) played with `tuning`, against the least total
/// that trying every way finds with every game within its maxGuesses
/// (where some way keeps them all within). Returns how many lists the
/// limit made dearer than they could be without it.
int ExpectLeastGuesses(const guess::Tuning& tuning, int fewest = 4) {
  int dearer = 0;
  std::mt19937 random(33);
  const std::string letters = cp1251::FromUtf8("АКОРТНЛМ");
  for (int list = 0; list < 100; ++list) {
    const std::string stem = guess_test::RandomWord(random, letters).substr(0, 3);
    std::vector<std::string> answers;
    for (const auto& ending : guess_test::RandomList(random, fewest + random() % 6, letters)) {
      const std::string word = stem + ending.substr(3);
      if (std::find(answers.begin(), answers.end(), word) == answers.end()) answers.push_back(word);
    }
    const std::vector<std::string> more = guess_test::RandomList(random, random() % 5, letters);
    const guess::MarksTable table(answers, more);
    guess::Strategy strategy(table, false, tuning);
    const guess::GameStats stats = guess::PlayAll(table, false, tuning, guess::Opening(strategy), 1);
    const std::int64_t least = guess_reference::LeastGuesses(answers, table.guesses(), tuning.maxGuesses);
    if (least < 0) continue;
    EXPECT_EQ(stats.guesses, least) << "list " << list;
    EXPECT_LE(stats.worst, tuning.maxGuesses) << "list " << list;
    if (least > guess_reference::LeastGuesses(answers, table.guesses())) ++dearer;
  }
  return dearer;
}

TEST(Strategy, PlaysTinyListsInTheLeastGuesses) {
  // Every guess tried in every set, and no game too long to count.
  guess::Tuning everything;
  everything.beam = {1000};
  everything.maxGuesses = 100;
  ExpectLeastGuesses(everything);
}

TEST(Strategy, SearchesSmallSetsWideAtEveryDepth) {
  // One guess tried in larger sets, every guess in sets as small as these
  // lists, from the first guess on.
  guess::Tuning smallWide;
  smallWide.beam = {1};
  smallWide.maxGuesses = 100;
  smallWide.smallUpTo = 9;
  smallWide.smallBeam = 1000;
  ExpectLeastGuesses(smallWide);
}

TEST(Strategy, ExactSearchKeepsEveryGameWithinTheLimit) {
  // Three guesses at most: in some lists the fewest guesses in all need a
  // game of four, and the search must pay for keeping them within three.
  // One guess tried by the ranking: only the exact search finds the way.
  guess::Tuning exact;
  exact.beam = {1};
  exact.widenUpTo = 0;
  exact.maxGuesses = 3;
  exact.exactUpTo = {1000, 1000};
  EXPECT_GT(ExpectLeastGuesses(exact, 10), 0) << "no list where the limit costs guesses";
}

TEST(Strategy, PerfectSplitFromOutsideTheCandidates) {
  // Four words that differ in their last letter: each of them as a guess
  // leaves the other three together; КОРНА tells all four apart.
  const auto words = [](std::initializer_list<const char*> utf8) {
    std::vector<std::string> list;
    for (const char* word : utf8) list.push_back(cp1251::FromUtf8(word));
    return list;
  };
  const guess::MarksTable table(words({"ТТТТК", "ТТТТО", "ТТТТР", "ТТТТН"}), words({"КОРНА"}));
  guess::Strategy strategy(table, false);
  const guess::Choice choice = strategy.Next(Everyone(table), strategy.AllGuesses(), 0);
  EXPECT_EQ(cp1251::ToUtf8(table.guesses()[static_cast<std::size_t>(choice.guess)]), "КОРНА");
  EXPECT_DOUBLE_EQ(choice.expectedLeft, 1.0);
  // In hard mode КОРНА agrees with no clue but the start: still allowed there.
  guess::Strategy hard(table, true);
  EXPECT_EQ(hard.Next(Everyone(table), hard.AllGuesses(), 0).guess, choice.guess);
}

struct ListSetup {
  const char* name;
  bool hard;
};

class GamesOfAList : public testing::TestWithParam<ListSetup> {};

// A smoke check of the figures on a small list: each game played alone
// takes as many guesses as the whole tree counts for it, on one thread or
// two, and finds its word along marks the reference agrees with.
TEST_P(GamesOfAList, FollowTheTreeOfTheFigures) {
  const bool hard = GetParam().hard;
  std::mt19937 random(2026);
  const std::vector<std::string> answers = guess_test::RandomList(random, 250);
  const guess::MarksTable table(answers, guess_test::RandomList(random, 100), 2);
  guess::Strategy strategy(table, hard);
  const int opening = guess::Opening(strategy);
  const guess::GameStats stats = guess::PlayAll(table, hard, {}, opening, 2);
  const guess::GameStats oneThread = guess::PlayAll(table, hard, {}, opening, 1);
  EXPECT_EQ(stats.guesses, oneThread.guesses);
  EXPECT_EQ(stats.distribution, oneThread.distribution);

  guess::GameStats played;
  for (int hidden = 0; hidden < static_cast<int>(answers.size()); ++hidden) {
    const auto turns = guess::PlayGame(strategy, opening, hidden);
    played.Add(static_cast<int>(turns.size()));
    const std::string& word = answers[static_cast<std::size_t>(hidden)];
    ASSERT_EQ(table.guesses()[static_cast<std::size_t>(turns.back().guess)], word);
    std::vector<guess::Clue> clues;
    for (const guess::Turn& turn : turns) {
      const std::string& guessed = table.guesses()[static_cast<std::size_t>(turn.guess)];
      ASSERT_EQ(guess::Decode(turn.marks), guess_reference::MarksOf(guessed, word));
      // Hard mode: every guess agrees with the clues before it.
      if (hard) {
        ASSERT_EQ(guess_reference::Possible({guessed}, clues).size(), 1u) << cp1251::ToUtf8(guessed);
      }
      clues.push_back({guessed, guess::Decode(turn.marks)});
    }
  }
  EXPECT_EQ(played.games, stats.games);
  EXPECT_EQ(played.guesses, stats.guesses);
  EXPECT_EQ(played.worst, stats.worst);
  EXPECT_EQ(played.distribution, stats.distribution);
}

INSTANTIATE_TEST_SUITE_P(Strategy, GamesOfAList,
                         testing::Values(ListSetup{"normal", false}, ListSetup{"hard", true}),
                         [](const testing::TestParamInfo<ListSetup>& info) { return info.param.name; });

}  // namespace
