// The game's words read from a dictionary through the scan.
#include "guess/word_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "testing/memory_reader.h"

namespace {

std::vector<std::string> Utf8(const std::vector<std::string>& inCp1251) {
  std::vector<std::string> out;
  for (const auto& word : inCp1251) out.push_back(cp1251::ToUtf8(word));
  return out;
}

std::vector<std::string> WordsOf(const std::string& dictionary, bool keepYo) {
  DictionaryScan scan;
  EXPECT_TRUE(scan.Open(std::make_unique<MemoryReader>(dictionary)));
  const guess::WordList list = guess::ReadWordList(scan, keepYo);
  EXPECT_TRUE(list.scan.Complete());
  return Utf8(list.words);
}

// Other lengths, a Latin word, a hyphen and a digit are no words of the
// game; small letters are capitals; ЁЛКАМ and ЕЛКАМ are one word where Ё
// is Е, kept where it first stands.
const char* const kDictionary =
    "КОТ\r\nЁЛКАМ\r\nкобра\r\nHELLO\r\nКАРТА\r\nЕЛКАМ\r\nКОБРА\r\nКАР-Т\r\nКАРТ1\r\nКОБРАС\r\nщётка\r\n";

TEST(WordList, FiveLetterWordsOnceInDictionaryOrder) {
  const std::string utf8 = kDictionary;
  for (const std::string& dictionary : {utf8, cp1251::FromUtf8(utf8), "\xEF\xBB\xBF" + utf8}) {
    EXPECT_EQ(WordsOf(dictionary, false), (std::vector<std::string>{"ЕЛКАМ", "КОБРА", "КАРТА", "ЩЕТКА"}));
    EXPECT_EQ(WordsOf(dictionary, true),
              (std::vector<std::string>{"ЁЛКАМ", "КОБРА", "КАРТА", "ЕЛКАМ", "ЩЁТКА"}));
  }
}

TEST(WordList, WidenedAddsOnlyWhatTheListLacks) {
  const std::vector<std::string> words = {"A", "B"};
  EXPECT_EQ(guess::Widened(words, {"C", "B", "A", "D", "C"}), (std::vector<std::string>{"A", "B", "C", "D"}));
}

}  // namespace
