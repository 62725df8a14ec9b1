// The count-based word test must agree with the sorted-key test of the
// literal algorithm for every word, whichever way the counts are kept.
#include "search/word_matcher.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "source_shape.h"
#include "testing/sorted_keys.h"

namespace {

bool ComposesByKeys(const std::string& source, const std::string& word) {
  if (word.find('\0') != std::string::npos) return false;  // a C string would end there
  return CanCompose(MakeLetterKey(source).c_str(), MakeLetterKey(word).c_str());
}

class WordMatcherTest : public ::testing::TestWithParam<SourceShape> {};

TEST_P(WordMatcherTest, AgreesWithCanCompose) {
  const SourceShape& shape = GetParam();
  std::mt19937 rng(7);
  std::uniform_int_distribution<std::size_t> letter(0, shape.letters.size() - 1);
  for (int round = 0; round < 20; ++round) {
    std::string source;
    while (source.size() < shape.sourceLength) source += shape.letters[letter(rng)];
    const WordMatcher matcher(source);
    for (int i = 0; i < 300; ++i) {
      // Words drawn from the source itself match often; others rarely.
      std::string word;
      const std::size_t length = std::uniform_int_distribution<std::size_t>(0, shape.maxWordLength)(rng);
      for (std::size_t j = 0; j < length; ++j) {
        word += i % 2 == 0 && !source.empty() ? source[rng() % source.size()] : shape.letters[letter(rng)];
      }
      ASSERT_EQ(matcher.Matches(word), ComposesByKeys(source, word)) << shape.name << ": " << word;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sources, WordMatcherTest,
    ::testing::Values(
        // Few distinct letters: the counts fit in packed fields.
        SourceShape{"few_letters", "\xCF\xC5\xD0\xCD\xC4\xC8", 18, 20},
        SourceShape{"fifteen_letters", "ABCDEFGHIJKLMNO", 40, 60},
        // Sixteen or more distinct letters, or a letter more than 127 times:
        // plain counts.
        SourceShape{"sixteen_letters", "ABCDEFGHIJKLMNOP", 40, 60},
        SourceShape{"many_letters",
                    "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD0\xD1", 60, 70},
        SourceShape{"one_letter_many_times", "\xC0", 200, 251},
        SourceShape{"two_letters_long_words", "\xC0\xC1", 251, 251},
        // Bytes the source never holds: zero, and letters outside it.
        SourceShape{"zero_bytes", std::string("AB\0C", 4), 8, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WordMatcher, WordsLongerThanAPackedFieldHolds) {
  // Every letter at most 127 times in the source, so its counts are packed;
  // a word may still hold one letter up to 251 times.
  const std::string source = std::string(1, '\xC0').append(127, '\xC1').append(123, '\xC2');
  const WordMatcher matcher(source);
  EXPECT_FALSE(matcher.Matches(std::string(200, '\xC0')));
  EXPECT_FALSE(matcher.Matches(std::string(128, '\xC1')));
  EXPECT_TRUE(matcher.Matches(std::string(127, '\xC1') + std::string(123, '\xC2')));
  EXPECT_TRUE(matcher.Matches(source));
}

TEST(WordMatcher, TellsWhichBytesTheSourceHolds) {
  const WordMatcher matcher("\xCA\xCE\xD2");  // КОТ
  EXPECT_TRUE(matcher.InSource(0xCA));
  EXPECT_FALSE(matcher.InSource(0xC0));
  EXPECT_FALSE(matcher.InSource(0));
  EXPECT_EQ(matcher.sourceLength(), 3u);
}

}  // namespace
