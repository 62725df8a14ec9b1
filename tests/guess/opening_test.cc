// The first guesses kept for the default list: a dictionary made anew must
// still be the list they were worked out for, or every run works them out
// again (seconds) and the README's figures are of another list.
#include "guess/opening.h"

#include <gtest/gtest.h>

#include "base/cp1251.h"
#include "guess/word_list.h"
#include "search/dictionary_scan.h"
#include "testing/dictionaries.h"

namespace {

TEST(Opening, TheDefaultListKeepsItsFirstGuesses) {
  const std::string path = testing_dictionaries::Path("Word.txt");
  if (path.empty()) GTEST_SKIP() << "no Word.txt";
  DictionaryScan dictionary;
  ASSERT_TRUE(dictionary.Open(path));
  const guess::WordList list = guess::ReadWordList(dictionary, false);
  ASSERT_TRUE(list.scan.Complete());
  const auto kept = [&](bool hard) {
    return cp1251::ToUtf8(guess::KeptOpening(list.words, list.words.size(), hard).value_or("(none)"));
  };
  EXPECT_EQ(kept(false), "КАТЕР");
  EXPECT_EQ(kept(true), "ЛАРЕК");
}

}  // namespace
