// "Новое слово": which words may be picked, and which are.
#include "slova/word_picker.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "slova_fixture.h"

namespace {

using slova_test::Utf8;

/// Every word of three different letters of `letters`: 9 letters give 504.
std::vector<std::string> ThreeLetterWords(std::string_view letters, std::size_t howMany) {
  std::vector<std::string> words;
  // The size check caps the count, taking words in letter order. Nine different letters give 9·8·7
  // = 504 words, so asking for 1000 takes all of them, while 40 and 39 take the first ones.
  for (char a : letters)
    for (char b : letters)
      for (char c : letters)
        if (a != b && b != c && a != c && words.size() < howMany) words.push_back({a, b, c});
  return words;
}

// Each nine-letter word's answers are the three-letter words built from its own letters. poor's 39
// falls below what a picked word needs, while other's 40 is enough.
struct PickerDictionary {
  std::string rich = std::string("АБВГДЕЖЗИ"_cp1251);   // 504 answers
  std::string other = std::string("КЛМНОПРСТ"_cp1251);  // 40
  std::string poor = std::string("УФХЦЧШЩЫЭ"_cp1251);   // 39: too few
  std::vector<std::string> words;

  PickerDictionary() {
    for (const auto& word : ThreeLetterWords(rich, 1000)) words.push_back(word);
    for (const auto& word : ThreeLetterWords(other, 40)) words.push_back(word);
    for (const auto& word : ThreeLetterWords(poor, 39)) words.push_back(word);
    // rich is added twice, but it becomes a candidate once.
    for (const auto& word : {rich, other, poor, rich}) words.push_back(word);
    // Too short, too long, not Russian, not capitals: never picked.
    words.push_back(std::string("АБВГДЕЖЗ"_cp1251));
    words.push_back(std::string("АБВГДЕЖЗИКЛМНОПР"_cp1251));
    words.push_back(std::string("АБВГДЕЖЗX"_cp1251));
    words.push_back(std::string("абвгдежзи"_cp1251));
  }
};

TEST(WordPicker, TakesLongRussianWordsEachOnce) {
  const PickerDictionary fixture;
  const auto dictionary = slova_test::InMemory(fixture.words);
  const slova::WordPicker picker(*dictionary);
  EXPECT_TRUE(picker.scan().Complete());
  // Candidates keep first-seen order without repeats and include poor. Only Pick weighs the answer
  // count.
  EXPECT_EQ(picker.candidates(), (std::vector<std::string>{fixture.rich, fixture.other, fixture.poor}));
  // The longest a game word may be is taken too.
  const auto longest = slova_test::InMemory({std::string("АБВГДЕЖЗИКЛМНОП"_cp1251)});
  // A word of 15 letters is a candidate; the 16-letter one in the fixture is not.
  EXPECT_EQ(slova::WordPicker(*longest).candidates().size(), 1u);
}

TEST(WordPicker, PicksWordsWithEnoughAnswersNeverTheLastOne) {
  const PickerDictionary fixture;
  const auto dictionary = slova_test::InMemory(fixture.words);
  slova::WordPicker picker(*dictionary);
  std::set<std::string> picked;
  std::string previous;
  // Each pick passes the last one as previous, so consecutive picks differ. With just two eligible
  // words, the picks alternate and both appear.
  for (unsigned seed = 0; seed < 20; ++seed) {
    std::mt19937 random(seed);
    const auto word = picker.Pick({}, previous, random);
    ASSERT_TRUE(word);
    EXPECT_NE(word->word, previous);
    EXPECT_NE(word->word, fixture.poor);
    EXPECT_GE(word->answers.words.size(), slova::kFewestAnswers) << Utf8(word->word);
    picked.insert(word->word);
    previous = word->word;
  }
  EXPECT_EQ(picked, (std::set<std::string>{fixture.rich, fixture.other}));
  // Every answer has three letters: with four at least, no word makes a game.
  std::mt19937 random(3);
  // Every answer has three letters, so a minimum of 4 leaves each candidate with none, and Pick
  // gives nothing.
  EXPECT_FALSE(picker.Pick({.minLength = 4}, "", random));
}

TEST(WordPicker, PicksFromWordTxt) {
  const auto dictionary = slova_test::WordTxt();
  // The test is skipped, not failed, when no Word.txt is found.
  if (!dictionary) GTEST_SKIP() << "no Word.txt";
  slova::WordPicker picker(*dictionary);
  std::mt19937 random(42);
  const auto word = picker.Pick({}, "", random);
  ASSERT_TRUE(word);
  // The bounds are byte counts, one byte per Windows-1251 letter.
  EXPECT_GE(word->word.size(), slova::kShortestGameWord);
  EXPECT_LE(word->word.size(), slova::kLongestGameWord);
  EXPECT_GE(word->answers.words.size(), slova::kFewestAnswers);
  EXPECT_GT(picker.candidates().size(), 1000u);
}

}  // namespace
