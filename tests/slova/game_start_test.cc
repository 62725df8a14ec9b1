// Games begun and resumed over a dictionary.
#include "slova/game_start.h"

#include <gtest/gtest.h>

#include "base/cp1251_literal.h"
#include "slova_fixture.h"
#include "testing/scan_harness.h"

namespace {

using Words = std::vector<std::string>;

// Under two-letter rules these four words are exactly the answers of ПЕРЕЛЁТ. The second test
// writes them one a line.
const Words kStartDictionary = {std::string("ЛЕТ"_cp1251), std::string("ПЛЕТ"_cp1251),
                                std::string("ТЕРЕП"_cp1251), std::string("ЁЛ"_cp1251)};

TEST(GameStart, ResumesASavedGameUnderItsOwnRules) {
  slova::SavedGame saved;
  saved.word = "ПЕРЕЛЁТ"_cp1251;
  saved.found = {std::string("ТЕРЕП"_cp1251), std::string("ЁЛ"_cp1251)};
  saved.hints = {std::string("ЛЕТ"_cp1251)};
  saved.givenUp = true;
  // Under the default rules ЁЛ is too short. Four answers therefore show that the game took the
  // saved minimum of 2.
  saved.rules = {.minLength = 2};
  const auto dictionary = slova_test::InMemory(kStartDictionary);
  const auto started = slova::ResumedGame(*dictionary, saved);
  ASSERT_TRUE(started.game);
  EXPECT_EQ(started.game->answers().size(), 4u);  // ЁЛ among them: two letters suffice
  EXPECT_EQ(started.game->found(), saved.found);
  EXPECT_EQ(started.game->hints(), saved.hints);
  EXPECT_TRUE(started.game->givenUp());
  // What is saved of it again is what was saved.
  EXPECT_EQ(slova::SavedFrom(*started.game, ""), saved);
}

TEST(GameStart, BeginsNoGameOfPartOfTheDictionary) {
  std::string text;
  for (const auto& word : kStartDictionary) text += word + "\n";
  DictionaryScan dictionary;
  // Open succeeds because the configured failure comes only as the dictionary is read, so the scan
  // stops before the end.
  ASSERT_TRUE(
      dictionary.Open(std::make_unique<harness::TestReader>(
                          text, harness::ReaderSpec{.failure = harness::Failure::kError, .failAt = 5}),
                      TextEncoding::Cp1251));
  // With the scan incomplete, NewGame gives no game. The result still carries the scan, which
  // reports that it did not complete.
  const auto started = slova::NewGame(dictionary, "ПЕРЕЛЁТ"_cp1251, {});
  EXPECT_FALSE(started.game);
  EXPECT_FALSE(started.scan.Complete());
}

}  // namespace
