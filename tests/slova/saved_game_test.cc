// A game's file: what it holds, and what is no saved game.
#include "slova/saved_game.h"

#include <gtest/gtest.h>

#include <string>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "slova_fixture.h"

namespace {

using slova::SavedGame;
using slova_test::Utf8;

// Every field differs from its default, hints holds a duplicate, and the path has Cyrillic, so the
// round trip checks each of them.
SavedGame Example() {
  SavedGame game;
  game.word = "ПЕРЕЛЁТ"_cp1251;
  game.found = {std::string("ПЛЕТ"_cp1251), std::string("ЛЕТ"_cp1251)};
  game.hints = {std::string("ТЕРЕП"_cp1251), std::string("ТЕРЕП"_cp1251)};
  game.givenUp = true;
  game.rules = {.minLength = 2, .yoAsYe = false};
  game.dictionary = "/home/игрок/Word-all.txt";
  return game;
}

TEST(SavedGame, ReadsBackWhatItWrites) {
  const SavedGame game = Example();
  // The game holds Windows-1251, but ToJson writes UTF-8, with found as a tab-indented array one
  // entry a line, in the order found.
  const std::string json = slova::ToJson(game);
  // UTF-8 capitals, in the order found, as anyone reading the file sees them.
  EXPECT_NE(json.find(R"("word": "ПЕРЕЛЁТ")"), std::string::npos) << json;
  EXPECT_NE(json.find("\"found\": [\n\t\t\"ПЛЕТ\",\n\t\t\"ЛЕТ\"\n\t]"), std::string::npos) << json;
  std::string problem;
  // On failure FromJson returns nothing and leaves the reason in problem as Windows-1251, which is
  // why the message converts it.
  const auto back = slova::FromJson(json, problem);
  ASSERT_TRUE(back) << Utf8(problem);
  EXPECT_EQ(*back, game);
}

TEST(SavedGame, NeedsOnlyTheWordAndTheFoundWords) {
  std::string problem;
  // Key order does not matter and the unknown key is ignored. Absent hints, given_up and rules
  // take their defaults.
  const auto game = slova::FromJson(R"({"found": ["ЛЕТ"], "word": "ПЕРЕЛЁТ", "later": {"a": 1}})", problem);
  ASSERT_TRUE(game) << Utf8(problem);
  EXPECT_EQ(game->word, "ПЕРЕЛЁТ"_cp1251);
  EXPECT_EQ(game->found, std::vector<std::string>{std::string("ЛЕТ"_cp1251)});
  EXPECT_TRUE(game->hints.empty());
  EXPECT_FALSE(game->givenUp);
  EXPECT_EQ(game->rules, slova::Rules{});
}

TEST(SavedGame, RefusesWhatIsNoGame) {
  struct Case {
    const char* text;
    const char* problem;  // a part of the reason
  };
  // Each case gives part of the expected reason. Text that does not parse fails as not JSON, and
  // so do bytes that are not UTF-8. The top level must be an object. word must be a non-empty
  // string of Russian capitals. found must be a list of strings that convert to Windows-1251.
  // 4294967299 is 2^32 + 3, which would read as 3 if cut to 32 bits.
  const Case cases[] = {
      {"", "не JSON"},
      {R"({"word": "ПЕРЕЛЁТ", "found": ["ЛЕ)", "не JSON"},  // cut short
      {"\xCF\xC5\xD0", "не JSON"},                          // Windows-1251, no UTF-8
      {R"(["ПЕРЕЛЁТ"])", "не объект"},
      {R"({"found": []})", "поле word отсутствует"},
      {R"({"word": "ПЕРЕЛЁТ"})", "поле found отсутствует"},
      {R"({"word": 7, "found": []})", "поле word — не строка"},
      {R"({"word": "перелёт", "found": []})", "русских заглавных"},
      {R"({"word": "PERELET", "found": []})", "русских заглавных"},
      {R"({"word": "", "found": []})", "поле word — не слово"},
      {R"({"word": "ПЕРЕЛЁТ", "found": "ЛЕТ"})", "поле found — не список"},
      {R"({"word": "ПЕРЕЛЁТ", "found": ["ЛЕТ", 1]})", "поле found — не список"},
      {R"({"word": "ПЕРЕЛЁТ", "found": ["日本"]})", "поле found — не список"},
      {R"({"word": "ПЕРЕЛЁТ", "found": [], "hints": [null]})", "поле hints"},
      {R"({"word": "ПЕРЕЛЁТ", "found": [], "given_up": "да"})", "поле given_up"},
      {R"({"word": "ПЕРЕЛЁТ", "found": [], "min_length": 6})", "поле min_length"},
      {R"({"word": "ПЕРЕЛЁТ", "found": [], "min_length": 4294967299})", "поле min_length"},
      {R"({"word": "ПЕРЕЛЁТ", "found": [], "min_length": 3.5})", "поле min_length"},
      {R"({"word": "ПЕРЕЛЁТ", "found": [], "yo": 1})", "поле yo"},
      {R"({"word": "ПЕРЕЛЁТ", "found": [], "dictionary": []})", "поле dictionary"},
  };
  for (const auto& c : cases) {
    std::string problem;
    EXPECT_FALSE(slova::FromJson(c.text, problem)) << c.text;
    // The reason only has to contain the fragment, compared in UTF-8.
    EXPECT_NE(Utf8(problem).find(c.problem), std::string::npos) << c.text << ": " << Utf8(problem);
  }
}

}  // namespace
