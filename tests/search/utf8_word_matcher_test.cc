#include "search/utf8_word_matcher.h"

#include <gtest/gtest.h>

#include "base/cp1251_literal.h"

TEST(Utf8WordMatcher, MatchesByTheLettersOfWindows1251) {
  const Utf8WordMatcher matcher("ПЕРПЕНДИКУЛЯРНОСТЬ"_cp1251);
  struct Case {
    const char* word;
    bool expected;
  };
  const Case cases[] = {
      {"КОТ", true},
      {"ПЕНСНЕ", true},
      {"ПЕРЕЦ", false},
      {"ППП", false},
      {"ПЕРПЕНДИКУЛЯРНОСТЬ", true},
      {"кот", false},
      {"К\xD0", false},         // a sequence cut short
      {"\xCA\xCE\xD2", false},  // Windows-1251 bytes are not UTF-8
      {"", true},
  };
  for (const auto& c : cases) EXPECT_EQ(matcher.Matches(c.word), c.expected) << c.word;
}

TEST(Utf8WordMatcher, CharactersMissingFromWindows1251NeverMatch) {
  // U+0420 is Р; U+1D18 (ᴘ) and U+03A1 (Greek Ρ) look alike but are not in the code page.
  const Utf8WordMatcher matcher("РОТ?"_cp1251);
  EXPECT_TRUE(matcher.Matches("РОТ"));
  EXPECT_TRUE(matcher.Matches("?"));
  EXPECT_FALSE(matcher.Matches("ΡОТ"));
  EXPECT_FALSE(matcher.Matches("ᴘОТ"));
}

TEST(Utf8WordMatcher, CountsLengthInCharacters) {
  const Utf8WordMatcher matcher(std::string(300, '\xC0'));  // 300 × А
  std::string word;
  for (int i = 0; i < kMaxWordLength; ++i) word += "А";
  EXPECT_TRUE(matcher.Matches(word));  // 251 letters in 502 bytes
  EXPECT_FALSE(matcher.Matches(word + "А"));
}

// A blank's letter may share its lead byte with the source's letters, as a
// Cyrillic letter beside К (D0 9A), or not: Ґ is D2 90, and beside a Latin
// source every Cyrillic letter has two bytes of its own.
TEST(Utf8WordMatcher, CountsTheBytesABlankMayAdd) {
  const Utf8WordMatcher cyrillic("КОТ"_cp1251, {.blanks = 1});
  EXPECT_TRUE(cyrillic.InSourceLetter(0xD0));
  EXPECT_TRUE(cyrillic.InSourceLetter(0x9A));
  EXPECT_FALSE(cyrillic.InSourceLetter(0x90));  // the second byte of А
  EXPECT_TRUE(cyrillic.InSource(0x90));
  EXPECT_FALSE(cyrillic.InSourceLetter(0xD2));
  EXPECT_EQ(cyrillic.MaxExtraBytes(), 2u);
  EXPECT_EQ(Utf8WordMatcher("КОТ"_cp1251, {.blanks = 3}).MaxExtraBytes(), 6u);
  EXPECT_EQ(Utf8WordMatcher("CAT"_cp1251, {.blanks = 1}).MaxExtraBytes(), 2u);
  EXPECT_EQ(Utf8WordMatcher("КОТ"_cp1251).MaxExtraBytes(), 0u);
}

TEST(Utf8WordMatcher, KnowsTheBytesOfTheSourceInUtf8) {
  const Utf8WordMatcher matcher("ЁA"_cp1251);  // Ё is D0 81 in UTF-8
  EXPECT_TRUE(matcher.InSource(0xD0));
  EXPECT_TRUE(matcher.InSource(0x81));
  EXPECT_TRUE(matcher.InSource('A'));
  EXPECT_FALSE(matcher.InSource(0xA8));  // Ё in Windows-1251
  EXPECT_FALSE(matcher.InSource(0xD1));
}
