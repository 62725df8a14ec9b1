// The word tests under other rules (blanks, case, Ё) against the obvious
// reference, and the promises the block prefilter relies on: every byte of a
// matching word is InSource, at most MaxExtraBytes() of them are not
// InSourceLetter, and no matching word is longer than the limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "rules_reference.h"
#include "search/utf8_word_matcher.h"
#include "search/word_matcher.h"
#include "source_shape.h"

namespace {

struct Rules {
  const char* name;
  MatchRules rules;
};

void PrintTo(const Rules& rules, std::ostream* out) { *out << rules.name; }

const Rules kRules[] = {
    {"exact", {}},
    {"one_blank", {.blanks = 1}},
    {"two_blanks", {.blanks = 2}},
    {"five_blanks", {.blanks = 5}},
    {"yo", {.yoAsYe = true}},
    {"ignore_case", {.ignoreCase = true}},
    {"all_of_them", {.blanks = 2, .ignoreCase = true, .yoAsYe = true}},
};

// Capitals and small letters, Ё ё Е е, Latin, a hyphen and the zero byte.
const std::string kMixed = std::string("АБВЕЁеёкКzZ-"_cp1251) + '\0';
const std::string kCapitals = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"_cp1251.data();

const SourceShape kShapes[] = {
    // Few distinct letters: the counts fit in packed fields.
    {"few_letters", kMixed, 12, 16},
    // Fourteen distinct letters fit beside the fields of blanks; fifteen only without blanks.
    {"fourteen_letters", kCapitals.substr(0, 14) + "abc", 30, 36},
    {"fifteen_letters", kCapitals.substr(0, 15) + "abc", 30, 36},
    // Many distinct letters, or a letter more than 127 times: plain counts.
    {"many_letters", kCapitals + std::string("ёеz-"_cp1251), 50, 60},
    {"one_letter_many_times", std::string("Аа"_cp1251), 200, 251},
    // Short sources, long words: the packed counts cannot hold the words.
    {"long_words", std::string("ВвЁ"_cp1251), 126, 251},
};

class MatchRulesTest : public ::testing::TestWithParam<std::tuple<SourceShape, Rules>> {};

TEST_P(MatchRulesTest, AgreesWithTheReference) {
  const auto& [shape, rules] = GetParam();
  std::mt19937 rng(11);
  std::uniform_int_distribution<std::size_t> letter(0, shape.letters.size() - 1);
  int matched = 0;
  for (int round = 0; round < 20; ++round) {
    std::string source;
    const std::size_t sourceLength = round % 5 == 0 ? round % 3 : shape.sourceLength;
    while (source.size() < sourceLength) source += shape.letters[letter(rng)];
    const WordMatcher matcher(source, rules.rules);
    const Utf8WordMatcher utf8Matcher(source, rules.rules);
    for (int i = 0; i < 400; ++i) {
      // Words drawn mostly from the source match often; others rarely.
      std::string word;
      const std::size_t length = std::uniform_int_distribution<std::size_t>(0, shape.maxWordLength)(rng);
      for (std::size_t j = 0; j < length; ++j) {
        word += i % 4 != 0 && !source.empty() && rng() % 8 != 0 ? source[rng() % source.size()]
                                                                : shape.letters[letter(rng)];
      }
      const bool expected = reference::Composes(source, word, rules.rules);
      ASSERT_EQ(matcher.Matches(word), expected)
          << "source " << cp1251::ToUtf8(source) << ", word " << cp1251::ToUtf8(word);
      const std::string utf8 = cp1251::ToUtf8(word);
      ASSERT_EQ(utf8Matcher.Matches(utf8), expected)
          << "source " << cp1251::ToUtf8(source) << ", word " << cp1251::ToUtf8(word);
      if (!expected) continue;
      ++matched;
      ASSERT_LE(word.size(), matcher.MaxWordBytes());
      ASSERT_LE(utf8.size(), utf8Matcher.MaxWordBytes());
      for (unsigned char byte : word) ASSERT_TRUE(matcher.InSource(byte)) << "byte " << int{byte};
      for (unsigned char byte : utf8) ASSERT_TRUE(utf8Matcher.InSource(byte)) << "byte " << int{byte};
      const auto notSourceLetters = [](const auto& m, std::string_view w) {
        return static_cast<std::size_t>(
            std::count_if(w.begin(), w.end(), [&](unsigned char byte) { return !m.InSourceLetter(byte); }));
      };
      ASSERT_LE(notSourceLetters(matcher, word), matcher.MaxExtraBytes()) << cp1251::ToUtf8(word);
      ASSERT_LE(notSourceLetters(utf8Matcher, utf8), utf8Matcher.MaxExtraBytes()) << cp1251::ToUtf8(word);
    }
  }
  EXPECT_GT(matched, 100) << "too few matching words to test the prefilter's promises";
}

INSTANTIATE_TEST_SUITE_P(Sources, MatchRulesTest,
                         ::testing::Combine(::testing::ValuesIn(kShapes), ::testing::ValuesIn(kRules)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

TEST(MatchRules, Cases) {
  struct Case {
    std::string_view source;
    std::string_view word;
    MatchRules rules;
    bool matches;
  };
  const Case cases[] = {
      {"КОТ"_cp1251, "КОТ"_cp1251, {}, true},
      {"КО"_cp1251, "КОТ"_cp1251, {}, false},
      {"КО"_cp1251, "КОТ"_cp1251, {.blanks = 1}, true},
      {"КО"_cp1251, "ТОК"_cp1251, {.blanks = 1}, true},
      {"КО"_cp1251, "КОТЫ"_cp1251, {.blanks = 1}, false},
      {"КО"_cp1251, "КОТЫ"_cp1251, {.blanks = 2}, true},
      {"КО"_cp1251, "ККОО"_cp1251, {.blanks = 2}, true},
      {"КО"_cp1251, "КККО"_cp1251, {.blanks = 2}, true},
      {"КО"_cp1251, "КККК"_cp1251, {.blanks = 2}, false},
      {""_cp1251, "Ы"_cp1251, {.blanks = 1}, true},
      {""_cp1251, "ЫЫ"_cp1251, {.blanks = 1}, false},
      // A blank stands for a capital letter, never for a small one (unless
      // case is ignored), a digit or a hyphen.
      {"КО"_cp1251, "Кот"_cp1251, {.blanks = 1}, false},
      {"КО"_cp1251, "кот"_cp1251, {.blanks = 1, .ignoreCase = true}, true},
      {"КОТ"_cp1251, "КОТ-"_cp1251, {.blanks = 1}, false},
      {"КОТ"_cp1251, "КОТ1"_cp1251, {.blanks = 1}, false},
      {"КОТ-"_cp1251, "КОТ-"_cp1251, {.blanks = 1}, true},
      {"CA"_cp1251, "CAT"_cp1251, {.blanks = 1}, true},
      {"КОТ"_cp1251, "ЁЖ"_cp1251, {.blanks = 2}, true},
      {"КОТ"_cp1251, "Ґ"_cp1251, {.blanks = 1}, true},
      // Case.
      {"КОТ"_cp1251, "кот"_cp1251, {}, false},
      {"КОТ"_cp1251, "Кот"_cp1251, {.ignoreCase = true}, true},
      {"КОТ"_cp1251, "КОТТ"_cp1251, {.ignoreCase = true}, false},
      // Ё and Е, both ways, capital and small.
      {"ЕЖ"_cp1251, "ЁЖ"_cp1251, {}, false},
      {"ЕЖ"_cp1251, "ЁЖ"_cp1251, {.yoAsYe = true}, true},
      {"ЁЖ"_cp1251, "ЕЖ"_cp1251, {.yoAsYe = true}, true},
      {"ЕЖ"_cp1251, "ЕЁЖ"_cp1251, {.yoAsYe = true}, false},
      {"ЕЖ"_cp1251, "ёж"_cp1251, {.yoAsYe = true}, false},
      {"ЕЖ"_cp1251, "ёж"_cp1251, {.ignoreCase = true, .yoAsYe = true}, true},
      {"ЕЖ"_cp1251, "ёж"_cp1251, {.ignoreCase = true}, false},
      // The longest word: the source and its blanks.
      {"ПЕРПЕНДИКУЛЯРНОСТЬ"_cp1251, "ПЕРПЕНДИКУЛЯРНОСТЬЮ"_cp1251, {.blanks = 1}, true},
      {"ПЕРПЕНДИКУЛЯРНОСТЬ"_cp1251, "ПЕРПЕНДИКУЛЯРНОСТЬЮ"_cp1251, {}, false},
  };
  for (const auto& c : cases) {
    const std::string context = cp1251::ToUtf8(c.source) + " / " + cp1251::ToUtf8(c.word);
    EXPECT_EQ(WordMatcher(c.source, c.rules).Matches(c.word), c.matches) << context;
    EXPECT_EQ(Utf8WordMatcher(c.source, c.rules).Matches(cp1251::ToUtf8(c.word)), c.matches) << context;
    EXPECT_EQ(reference::Composes(c.source, c.word, c.rules), c.matches) << context << " (reference)";
  }
}

TEST(MatchRules, BlankLettersAreTheCapitals) {
  for (int byte = 0; byte < 256; ++byte) {
    const auto b = static_cast<unsigned char>(byte);
    EXPECT_EQ(IsBlankLetter(b), reference::IsCapital(b)) << byte;
  }
}

TEST(MatchRules, BlanksWidenTheLettersAndTheLength) {
  const WordMatcher exact("КОТ"_cp1251);
  const WordMatcher blank("КОТ"_cp1251, {.blanks = 2});
  const auto ya = static_cast<unsigned char>("Я"_cp1251[0]);
  const auto small = static_cast<unsigned char>("я"_cp1251[0]);
  EXPECT_FALSE(exact.InSource(ya));
  EXPECT_TRUE(blank.InSource(ya));
  EXPECT_FALSE(blank.InSource(small));
  EXPECT_FALSE(blank.InSource('-'));
  EXPECT_EQ(exact.MaxWordBytes(), 3u);
  EXPECT_EQ(blank.MaxWordBytes(), 5u);
  EXPECT_EQ(WordMatcher(std::string(250, 'A'), {.blanks = 3}).MaxWordBytes(),
            static_cast<std::size_t>(kMaxWordLength));
  EXPECT_TRUE(
      WordMatcher("КОТ"_cp1251, {.ignoreCase = true}).InSource(static_cast<unsigned char>("к"_cp1251[0])));
}

}  // namespace
