// The small parts of shaping found words: patterns, tile values, the
// alphabet, blanks, JSON.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "game/blank_marks.h"
#include "game/crossword_pattern.h"
#include "game/source_letters.h"
#include "game/tile_values.h"
#include "game/word_format.h"
#include "game/word_order.h"

namespace {

// Turns a Windows-1251 word into UTF-8 so that failure messages print readable Cyrillic.
std::string Utf8(std::string_view inCp1251) { return cp1251::ToUtf8(inCp1251); }

TEST(CrosswordPattern, Cases) {
  struct Case {
    std::string_view pattern;
    std::string_view word;
    bool matches;
  };
  // A ? stands for exactly one letter and a * for any run, even an empty one; the whole word must
  // be covered. So К?Т* takes КОТ, *Т refuses КОТЫ, and А*Б*В refuses АББВВБ because the word must
  // end in В.
  const Case cases[] = {
      {"КОТ"_cp1251, "КОТ"_cp1251, true},     {"КОТ"_cp1251, "КОТЫ"_cp1251, false},
      {"К?Т"_cp1251, "КИТ"_cp1251, true},     {"К?Т"_cp1251, "КТ"_cp1251, false},
      {"К?Т*"_cp1251, "КОТЕЛ"_cp1251, true},  {"К?Т*"_cp1251, "КОТ"_cp1251, true},
      {"*Т"_cp1251, "КОТ"_cp1251, true},      {"*Т"_cp1251, "КОТЫ"_cp1251, false},
      {"*"_cp1251, "Я"_cp1251, true},         {"К*Т*Т"_cp1251, "КТОТТ"_cp1251, true},
      {"К*Т*Т"_cp1251, "КТТ"_cp1251, true},   {"К*Т*Т"_cp1251, "КОТ"_cp1251, false},
      {"**А**"_cp1251, "ПАПА"_cp1251, true},  {"?"_cp1251, ""_cp1251, false},
      {"????"_cp1251, "ПАПА"_cp1251, true},   {"А*Б*В"_cp1251, "АББВВБ"_cp1251, false},
      {"А*Б*В"_cp1251, "АББВВ"_cp1251, true},
  };
  // Empty options fold nothing, so letters must agree byte for byte.
  const auto same = LetterFolding({});
  for (const auto& c : cases) {
    EXPECT_EQ(CrosswordPattern(c.pattern, same).Matches(c.word), c.matches)
        << Utf8(c.pattern) << " " << Utf8(c.word);
  }
  // Under the rules of the search: case and Ё.
  const auto folded = LetterFolding({.ignoreCase = true, .yoAsYe = true});
  EXPECT_TRUE(CrosswordPattern("ЕЖ"_cp1251, folded).Matches("ёж"_cp1251));
  EXPECT_FALSE(CrosswordPattern("ЕЖ"_cp1251, same).Matches("ЁЖ"_cp1251));
}

TEST(TileValues, DefaultTiles) {
  const TileValues tiles = TileValues::Default();
  struct Case {
    std::string_view letters;
    int value;
  };
  // Russian and Latin letters get their tile values. A blank, a digit and a hyphen score 0.
  const Case cases[] = {
      {"АВЕИНОРСТ"_cp1251, 1}, {"ДКЛМПУ"_cp1251, 2}, {"БГЁЬЯ"_cp1251, 3}, {"ЙЫ"_cp1251, 4},
      {"ЖЗХЦЧ"_cp1251, 5},     {"ШЭЮ"_cp1251, 8},    {"ФЩЪ"_cp1251, 10},  {"AEILNORSTU"_cp1251, 1},
      {"DG"_cp1251, 2},        {"BCMP"_cp1251, 3},   {"FHVWY"_cp1251, 4}, {"K"_cp1251, 5},
      {"JX"_cp1251, 8},        {"QZ"_cp1251, 10},    {"-1?"_cp1251, 0},
  };
  for (const auto& c : cases) {
    // The loop reads unsigned char so that Cyrillic bytes above 127 reach Of as positive values.
    for (unsigned char letter : c.letters) {
      EXPECT_EQ(tiles.Of(letter), c.value) << Utf8(std::string(1, static_cast<char>(letter)));
    }
  }
  // A small letter scores as its capital.
  EXPECT_EQ(tiles.Of(static_cast<unsigned char>("я"_cp1251[0])), 3);
  EXPECT_EQ(tiles.Of('q'), 10);
}

TEST(TileValues, ParsesATableAndNamesTheBadLine) {
  std::string error;
  // Comment lines, CR LF endings, empty lines and tabs or spaces around the fields are all taken.
  // A small letter sets the value of its capital, so а 7 makes А worth 7.
  const auto tiles = TileValues::Parse("# my tiles\nа 7\r\n\n  Б\t12  \nz 3\n", error);
  ASSERT_TRUE(tiles) << error;
  EXPECT_EQ(tiles->Of(static_cast<unsigned char>("А"_cp1251[0])), 7);
  EXPECT_EQ(tiles->Of(static_cast<unsigned char>("б"_cp1251[0])), 12);
  EXPECT_EQ(tiles->Of('Z'), 3);
  // A letter the table leaves out scores 0 rather than its default value.
  EXPECT_EQ(tiles->Of(static_cast<unsigned char>("В"_cp1251[0])), 0);
  // A UTF-8 byte-order mark at the start is no part of the first line.
  const auto marked = TileValues::Parse("\xEF\xBB\xBFЖ 4\n", error);
  ASSERT_TRUE(marked) << error;
  EXPECT_EQ(marked->Of(static_cast<unsigned char>("Ж"_cp1251[0])), 4);

  // Each message begins "line N: 'text': reason", with N counted from 1 and empty lines included.
  // Only the prefix is compared, so the overflow case checks no more than the line number. In the
  // last case the quote keeps the first 40 bytes of the line, \x01, \x02, the space and 37 a's,
  // and then adds "...".
  const std::pair<std::string, std::string> bad[] = {
      {"А 1\nБ\n", "line 2: 'Б': expected a value"},
      {"А 1\nБВ 2\n", "line 2: 'БВ 2': expected one letter"},
      {"А x\n", "line 1: 'А x': expected a value"},
      {"А -1\n", "line 1: 'А -1': expected a value"},
      {"А 1 2\n", "line 1: 'А 1 2': expected a value"},
      {"\n\n😀 1\n", "line 3: '😀 1': expected one letter"},
      {"А 99999999999999999999\n", "line 1"},
      // A blank or a digit is no letter; a letter is given once, in either case.
      {"? 9\n", "line 1: '? 9': expected one letter"},
      {"5 1\n", "line 1: '5 1': expected one letter"},
      {"К 5\nО 1\nк 7\n", "line 3: 'к 7': the letter's value was already given on line 1"},
      // The line is quoted short, its control bytes escaped.
      {"\x01\x02 " + std::string(100, 'a') + "\n",
       "line 1: '\\x01\\x02 " + std::string(37, 'a') + "...': expected one"},
  };
  for (const auto& [text, message] : bad) {
    EXPECT_FALSE(TileValues::Parse(text, error)) << text;
    // Only the prefix of the error is compared, so extra detail after the expected message does
    // not fail the test.
    EXPECT_EQ(error.substr(0, message.size()), message) << text;
  }
}

// The Russian letters come first, with Ё between Е and Ж. Then come Ґ, the Latin letters and other
// signs such as the hyphen.
TEST(CompareAlphabetically, RussianOrderWithYoAfterYe) {
  // Each word comes before the next.
  const std::vector<std::string_view> ordered = {
      "А"_cp1251,   "АБ"_cp1251, "Б"_cp1251,  "ЕЖ"_cp1251,   "ЕЯ"_cp1251,
      "ЁЖ"_cp1251,  "ёж"_cp1251, "ЖА"_cp1251, "ИГРА"_cp1251, "ЙОД"_cp1251,
      "ЯМА"_cp1251, "Ґ"_cp1251,  "A"_cp1251,  "Z"_cp1251,    "-"_cp1251,
  };
  // Each neighbouring pair is checked both ways, so the order must be antisymmetric and not just
  // say less.
  for (std::size_t i = 0; i + 1 < ordered.size(); ++i) {
    EXPECT_LT(CompareAlphabetically(ordered[i], ordered[i + 1]), 0)
        << Utf8(ordered[i]) << " " << Utf8(ordered[i + 1]);
    EXPECT_GT(CompareAlphabetically(ordered[i + 1], ordered[i]), 0) << Utf8(ordered[i]);
  }
  EXPECT_EQ(CompareAlphabetically("КОТ"_cp1251, "КОТ"_cp1251), 0);
  // Case aside, then by bytes: a total order.
  EXPECT_LT(CompareAlphabetically("кот"_cp1251, "КОТЫ"_cp1251), 0);
  // When words differ only in case, the bytes decide, so two distinct words never compare equal.
  EXPECT_NE(CompareAlphabetically("кот"_cp1251, "КОТ"_cp1251), 0);
}

TEST(BlankMarks, LettersFromTheSourceFirst) {
  struct Case {
    std::string_view source;
    std::string_view word;
    MatchRules rules;
    std::string_view marked;
  };
  // A letter the source lacks comes from a blank and is shown small. The source's letters are used
  // first: with КО and 2 blanks, КОКО becomes КОко. Under yoAsYe an Е of the source forms Ё
  // without a blank. In ЁЁЖ only the second Ё is left for the blank.
  const Case cases[] = {
      {"КО"_cp1251, "КОТ"_cp1251, {.blanks = 1}, "КОт"_cp1251},
      {"КО"_cp1251, "ТОК"_cp1251, {.blanks = 1}, "тОК"_cp1251},
      {"КО"_cp1251, "КОКО"_cp1251, {.blanks = 2}, "КОко"_cp1251},
      {"КОТ"_cp1251, "КОТ"_cp1251, {.blanks = 1}, "КОТ"_cp1251},
      {"ЕЖ"_cp1251, "ЁЖ"_cp1251, {.yoAsYe = true}, "ЁЖ"_cp1251},
      {"ЕЖ"_cp1251, "ЁЁЖ"_cp1251, {.blanks = 1, .yoAsYe = true}, "ЁёЖ"_cp1251},
      {"КО"_cp1251, "кот"_cp1251, {.blanks = 1, .ignoreCase = true}, "КОт"_cp1251},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MarkBlanks(c.word, LettersFromBlanks(c.source, c.word, c.rules)), c.marked) << Utf8(c.word);
  }
}

// A letter scores as the source's tile that forms it, one of its own
// spelling first: under --yo an Е of the source makes a Ё worth an Е.
TEST(SourceLetters, ScoresEachLetterAsTheTileThatFormsIt) {
  struct Case {
    std::string_view source;
    std::string_view word;
    MatchRules rules;
    int score;
  };
  // Worked scores use the default tiles, where Е is 1, Ё is 3, Ж is 5, К is 2, О is 1 and Т is 1.
  // ЕЖ forming ЁЖ scores 1+5=6, because Ё is paid as the Е tile. ЁЖ forming ЕЖ scores 3+5=8. With
  // ЕЁ, ЁЕ takes each tile of its own spelling for 3+1=4. A letter from a blank scores 0, so КО
  // forming КОТ gives 2+1+0=3.
  const Case cases[] = {
      {"ЕЖ"_cp1251, "ЁЖ"_cp1251, {.yoAsYe = true}, 6},
      {"ЁЖ"_cp1251, "ЕЖ"_cp1251, {.yoAsYe = true}, 8},
      {"ЕЁ"_cp1251, "ЁЕ"_cp1251, {.yoAsYe = true}, 4},
      {"ЕЁ"_cp1251, "ЁЁ"_cp1251, {.yoAsYe = true}, 4},
      {"ЕЕЁ"_cp1251, "ЕЕ"_cp1251, {.yoAsYe = true}, 2},
      {"Е"_cp1251, "ЁЁ"_cp1251, {.blanks = 1, .yoAsYe = true}, 1},
      {"ЁЖ"_cp1251, "ёж"_cp1251, {.ignoreCase = true, .yoAsYe = true}, 8},
      {"КОТ"_cp1251, "КОТ"_cp1251, {}, 4},
      {"КО"_cp1251, "КОТ"_cp1251, {.blanks = 1}, 3},
  };
  for (const auto& c : cases) {
    const SourceLetters letters(c.source, c.rules);
    EXPECT_EQ(letters.Score(c.word, letters.FromBlanks(c.word), TileValues::Default()), c.score)
        << Utf8(c.source) << " " << Utf8(c.word);
  }
}

TEST(WordFormat, LinesAndJson) {
  // The third letter came from a blank. Text output shows it small, and JSON lists its zero-based
  // index 2.
  const std::vector<bool> blanks = {false, false, true};
  struct Case {
    WordFormat format;
    std::string_view expected;
  };
  const Case cases[] = {
      {{}, "КОТ"_cp1251},
      {{.score = true}, "КОТ\t4"_cp1251},
      {{.markBlanks = true}, "КОт"_cp1251},
      {{.score = true, .markBlanks = true}, "КОт\t4"_cp1251},
      {{.json = true}, R"({"word":"КОТ","length":3})"_cp1251},
      {{.score = true, .markBlanks = true, .json = true},
       R"({"word":"КОТ","length":3,"score":4,"blanks":[2]})"_cp1251},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatWord({"КОТ"_cp1251, 4, &blanks}, c.format), c.expected);
  EXPECT_EQ(JsonString(std::string("a\"b\\c\x01\x7F", 7)), R"("a\"b\\c\u0001\u007f")");
  // The heading uses singular forms for a count of 1 and plural forms otherwise.
  EXPECT_EQ(FormatGroupHeading(1, 1), "1 letter: 1 word");
  EXPECT_EQ(FormatGroupHeading(5, 12), "5 letters: 12 words");
  EXPECT_EQ(FormatCount(7, {.json = true}), R"({"count":7})");
}

}  // namespace
