/*
 * Checks the letter-key helpers. CompareLetters orders bytes as signed chars. SortLetters sorts a
 * zero-terminated word in place by that order, so a word's key is its letters sorted. CanCompose
 * tells whether the letters of one sorted key form a sub-multiset of another's. The tests build
 * keys with MakeLetterKey and pass CanCompose keys, not raw words.
 */
#include "testing/sorted_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "base/cp1251_literal.h"

namespace {

// Returns the key as a std::string so it can be compared and passed on with c_str().
std::string Key(std::string_view word) { return MakeLetterKey(word); }

}  // namespace

TEST(CompareLetters, OrdersBytesAsSignedNumbers) {
  struct Case {
    char a, b;
    int expected;
  };
  // As signed chars, bytes 0x80–0xFF are negative: 0x80 is -128 and 0xFF is -1, so both sort below
  // '0' (48). 0xA8 is -88, below 0xC0 at -64.
  const Case cases[] = {
      {'A', 'A', 0},        {'A', 'B', -1}, {'B', 'A', 1}, {'\xC0', 'A', -1},  // А before every Latin letter
      {'\xFF', '0', -1},                                                       // я before the digits
      {'\xA8', '\xC0', -1},                                                    // Ё before А
      {'\xDF', '\xC0', 1},                                                     // Я after А
      {'\x80', '\xFF', -1},                                                    // -128 is the smallest
  };
  for (const auto& c : cases) {
    // The result must be exactly -1, 0 or 1, not just of that sign.
    EXPECT_EQ(CompareLetters(&c.a, &c.b), c.expected) << int(c.a) << " vs " << int(c.b);
  }
}

TEST(SortLetters, MakesTheKeyOfAWord) {
  EXPECT_EQ(Key("ПЕРПЕНДИКУЛЯРНОСТЬ"_cp1251), "ДЕЕИКЛННОППРРСТУЬЯ"_cp1251);
  // Ё (0xA8, -88), Б (-63) and Ж (-58) come first, then '2' (50) and 'A' (65).
  EXPECT_EQ(Key("ЁЖ2AБ"_cp1251), "ЁБЖ2A"_cp1251);
  EXPECT_EQ(Key(""), "");
}

TEST(SortLetters, LeavesTheTerminatingZeroInPlace) {
  // The array holds "CBA", a zero, "Z" and a final zero; sorting stops at the first zero, so 'Z'
  // at index 4 stays.
  char word[] = "CBA\0Z";
  SortLetters(word);
  EXPECT_STREQ(word, "ABC");
  EXPECT_EQ(word[4], 'Z');
}

TEST(CanCompose, TestsSubMultisets) {
  const std::string source = Key("ПЕРПЕНДИКУЛЯРНОСТЬ"_cp1251);
  struct Case {
    const char* name;
    std::string_view candidate;
    bool expected;
  };
  // ПЕНСНЕ needs two Е and two Н, and the source has both. ЯЯ fails because the key holds just one
  // Я, its last letter.
  const Case cases[] = {
      {"the source itself", "ПЕРПЕНДИКУЛЯРНОСТЬ"_cp1251, true},
      {"letter used as often as in the source", "ПП"_cp1251, true},
      {"letter used more often than in the source", "ППП"_cp1251, false},
      {"reordered letters", "КОТ"_cp1251, true},
      {"both doubled letters", "ПЕНСНЕ"_cp1251, true},
      {"letter missing from the source", "ПЕРЕЦ"_cp1251, false},
      {"empty candidate", "", true},
      {"small letter against capitals", "р"_cp1251, false},
      {"longer than the source", "ПЕРПЕНДИКУЛЯРНОСТЬЬ"_cp1251, false},
      {"the last source letter, then one more", "ЯЯ"_cp1251, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CanCompose(source.c_str(), Key(c.candidate).c_str()), c.expected) << c.name;
  }
}

// An empty source key still composes the empty key, and nothing else.
TEST(CanCompose, EmptySourceComposesOnlyTheEmptyWord) {
  EXPECT_TRUE(CanCompose("", ""));
  EXPECT_FALSE(CanCompose("", "A"));
}
