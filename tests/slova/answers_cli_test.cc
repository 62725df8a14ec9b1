// A game's answers are sostav-cli's words for the same word, dictionary and
// shortest length, the word itself and repeats left out.
#include <gtest/gtest.h>

#include <sstream>
#include <unordered_set>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "cli_fixture.h"
#include "slova/answers.h"
#include "slova_fixture.h"
#include "testing/dictionaries.h"

namespace {

using slova::Rules;

class AnswersTest : public cli_test::CliTest {
 protected:
  /// sostav-cli's words (UTF-8 lines) less the word itself and the repeats,
  /// compared as the rules compare them: as the game must have them.
  std::vector<std::string> CliAnswers(const std::string& word, const std::string& dictionary,
                                      const Rules& rules) {
    std::vector<std::string> args{"-m", std::to_string(rules.minLength)};
    if (rules.yoAsYe) args.push_back("--yo");
    args.push_back(cp1251::ToUtf8(word));
    args.push_back(dictionary);
    const auto outcome = Run(args);
    EXPECT_LE(outcome.status, 1) << outcome.err;
    const auto folding = slova::Folding(rules);
    std::unordered_set<std::string> seen{slova::Fold(word, folding)};
    std::vector<std::string> answers;
    std::istringstream lines(outcome.out);
    for (std::string line; std::getline(lines, line);) {
      std::string answer = cp1251::FromUtf8(line);
      if (seen.insert(slova::Fold(answer, folding)).second) answers.push_back(answer);
    }
    return answers;
  }

  void ExpectSameAnswers(const std::string& word, const std::string& dictionaryPath, const Rules& rules) {
    DictionaryScan dictionary;
    ASSERT_TRUE(dictionary.Open(dictionaryPath));
    const auto answers = slova::FindAnswers(dictionary, word, rules);
    EXPECT_TRUE(answers.scan.Complete());
    EXPECT_EQ(answers.words, CliAnswers(word, dictionaryPath, rules))
        << slova_test::Utf8(word) << " -m " << rules.minLength << (rules.yoAsYe ? " --yo" : "");
  }
};

TEST_F(AnswersTest, AreSostavClisWordsInWordTxt) {
  const std::string path = testing_dictionaries::Path("Word.txt");
  if (path.empty()) GTEST_SKIP() << "no Word.txt";
  const std::pair<std::string_view, Rules> cases[] = {
      {"ПЕРПЕНДИКУЛЯРНОСТЬ"_cp1251, {}},
      {"ПЕРПЕНДИКУЛЯРНОСТЬ"_cp1251, {.minLength = 5, .yoAsYe = false}},
      {"ВЕРТОЛЁТ"_cp1251, {.minLength = 2}},
      {"ВЕРТОЛЁТ"_cp1251, {.minLength = 2, .yoAsYe = false}},
      {"ЁЛКА"_cp1251, {}},  // ЕЛКА, the word itself in the other spelling, is left out
  };
  for (const auto& [word, rules] : cases) ExpectSameAnswers(std::string(word), path, rules);
}

TEST_F(AnswersTest, AreSostavClisWordsLessTheWordAndRepeats) {
  // The word in both spellings, repeats in either, words in other cases.
  const auto path = WriteDictionary(
      "small.txt", "ЁЛ\nЛЕТ\nЛЁТ\nПЕРЕЛЕТ\nПЕРЕЛЁТ\nПЛЕТ\nТЕРЕП\nТЕРЕП\nплет\nЛЕТ\nПЁТР\nПЕТР\n");
  for (const Rules& rules : {Rules{}, Rules{.minLength = 2}, Rules{.yoAsYe = false}, Rules{.minLength = 4}})
    ExpectSameAnswers(std::string("ПЕРЕЛЁТ"_cp1251), path.string(), rules);
}

}  // namespace
