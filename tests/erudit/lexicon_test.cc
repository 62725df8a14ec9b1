// The DAWG: it holds exactly its words, shares equal endings, and reads a
// dictionary file in either encoding.
#include "erudit/lexicon.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <string>

#include "base/cp1251.h"
#include "erudit_fixture.h"
#include "search/dictionary_scan.h"
#include "testing/memory_reader.h"

namespace {

// Draws from eight capitals, Ё and Е among them, so folding is exercised; each is one byte in
// Windows-1251, so indexing `letters` by byte is exact.
std::string RandomWord(std::mt19937& random, std::size_t length) {
  static const std::string letters = cp1251::FromUtf8("АБЕЁКОТЯ");
  std::string word;
  for (std::size_t i = 0; i < length; ++i) word += letters[random() % letters.size()];
  return word;
}

TEST(Lexicon, HoldsItsWordsAndNoOthers) {
  std::mt19937 random(31);
  for (const bool yoAsYe : {false, true}) {
    std::vector<std::string> words;
    // Lengths run from 1 to 8, so some words fall outside the 2-to-6 range kept below.
    for (int i = 0; i < 2000; ++i) words.push_back(RandomWord(random, 1 + random() % 8));
    const erudit::Lexicon lexicon = erudit::Lexicon::FromWords(words, yoAsYe, 6);
    // With `yoAsYe` the lexicon stores Ё as Е, so the model and every probe are folded the same
    // way before comparing.
    auto folded = [&](std::string word) {
      if (yoAsYe)
        std::replace(word.begin(), word.end(), erudit::CapitalOf(erudit::kYo),
                     erudit::CapitalOf(erudit::kYe));
      return word;
    };
    // A set, so duplicates among the 2000 random words count once, as in WordCount.
    std::set<std::string> kept;
    for (const std::string& word : words) {
      if (word.size() >= 2 && word.size() <= 6) kept.insert(folded(word));
    }
    EXPECT_EQ(lexicon.WordCount(), kept.size());
    // Probe lengths run from 0 to 8: empty, too short and too long words must all be absent.
    for (int i = 0; i < 20000; ++i) {
      const std::string word = RandomWord(random, random() % 9);
      EXPECT_EQ(lexicon.Contains(word), kept.contains(folded(word)))
          << cp1251::ToUtf8(word) << " yoAsYe " << yoAsYe;
    }
  }
}

TEST(Lexicon, EqualEndingsAreOneNode) {
  // КОТ and РОТ share ОТ: the root, one node after К or Р, one after О, one after Т.
  EXPECT_EQ(erudit_test::LexiconOf({"КОТ", "РОТ"}).NodeCount(), 4u);
  // Words that are not Russian capitals are left out.
  const erudit::Lexicon lexicon = erudit_test::LexiconOf({"КОТ", "CAT", "кот", "К-Т"});
  EXPECT_EQ(lexicon.WordCount(), 1u);
}

TEST(LexiconRead, ReadsADictionaryInEitherEncoding) {
  const std::string utf8 = "КОТ\r\nЁЖ кит\nПЕРПЕНДИКУЛЯРНОСТЬ\nТОК\n";
  // The UTF-8 text and its Windows-1251 conversion.
  for (const std::string& text : {utf8, cp1251::FromUtf8(utf8)}) {
    DictionaryScan dictionary;
    ASSERT_TRUE(dictionary.Open(std::make_unique<MemoryReader>(text)));
    ScanResult scan;
    // `true` folds Ё to Е, which is why ЁЖ is then found as ЕЖ.
    const erudit::Lexicon lexicon = erudit::ReadLexicon(dictionary, true, scan);
    EXPECT_TRUE(scan.Complete());
    EXPECT_EQ(lexicon.WordCount(), 3u) << "no small letters, none longer than a row";
    EXPECT_TRUE(lexicon.Contains(cp1251::FromUtf8("ЕЖ")));
    EXPECT_TRUE(lexicon.Contains(cp1251::FromUtf8("ТОК")));
    // ТО is only a prefix of ТОК and must not count as a word.
    EXPECT_FALSE(lexicon.Contains(cp1251::FromUtf8("ТО")));
  }
}

}  // namespace
