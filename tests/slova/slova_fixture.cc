/*
 * Builds the tests' dictionaries and games. InMemory joins Windows-1251 words into CRLF-ended
 * lines and opens a scan over them in memory. WordTxt opens the Word.txt that the testing
 * dictionaries locate. GameOver runs FindAnswers over an in-memory dictionary and builds a Game
 * from the rules and the answers found. Utf8 turns Windows-1251 text into UTF-8 for failure
 * messages.
 */
#include "slova_fixture.h"

#include <gtest/gtest.h>

#include "base/cp1251.h"
#include "testing/dictionaries.h"
#include "testing/memory_reader.h"

namespace slova_test {

std::unique_ptr<DictionaryScan> InMemory(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& word : words) text += word + "\r\n";
  auto scan = std::make_unique<DictionaryScan>();
  EXPECT_TRUE(scan->Open(std::make_unique<MemoryReader>(text), TextEncoding::Cp1251));
  return scan;
}

std::unique_ptr<DictionaryScan> WordTxt() {
  const std::string path = testing_dictionaries::Path("Word.txt");
  auto scan = std::make_unique<DictionaryScan>();
  // An empty path or a failed Open gives null, so a caller can skip the test when the file is
  // absent.
  if (path.empty() || !scan->Open(path)) return nullptr;
  return scan;
}

slova::Game GameOver(const std::vector<std::string>& words, const std::string& word,
                     const slova::Rules& rules) {
  const auto dictionary = InMemory(words);
  slova::Answers answers = slova::FindAnswers(*dictionary, word, rules);
  // The test fails if the scan was cut short, because a game built from it would hold only part of
  // its answers.
  EXPECT_TRUE(answers.scan.Complete());
  return slova::Game(word, rules, std::move(answers.words));
}

std::string Utf8(std::string_view text) { return cp1251::ToUtf8(text); }

}  // namespace slova_test
