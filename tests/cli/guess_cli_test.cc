// sostav-guess as a process: its output, its exit status, its messages.
#include <string>

#include "cli_fixture.h"

namespace {

using cli_test::CliTest;

class GuessCliTest : public CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    // Two words of other lengths, one with Ё, one in small letters.
    WriteDictionary("Word.txt",
                    "КОТ\r\nКОБРА\r\nКАРТА\r\nКОРКА\r\nКОРТЫ\r\nЁЛКАМ\r\nмобра\r\nЛОБРА\r\nКОБРАС\r\n");
  }
};

TEST_F(GuessCliTest, AdviceAfterTheClues) {
  // К first, А last, Р elsewhere than fourth, no О or Б: КАРТА alone.
  const auto result = Run({"кобра:+--*+"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "1 words possible\nnext guess: КАРТА, leaving 0.0000 words on average\nКАРТА\n");
  EXPECT_EQ(result.err, "");
}

TEST_F(GuessCliTest, ListJsonAndNothingLeft) {
  // ЛОБРА's marks leave the two other words of ОБРА; Ё is Е.
  auto result = Run({"-l", "ЛОБРА:-++++"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "КОБРА\nМОБРА\n");

  result = Run({"--json", "ЛОБРА:-++++"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out.rfind("{\"candidates\":2,\"words\":[\"КОБРА\",\"МОБРА\"],\"guess\":", 0), 0u)
      << result.out;

  result = Run({"-l", "ЕЛКАМ:+++++"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "ЕЛКАМ\n");

  result = Run({"ШМЕЛЬ:+++++"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "0 words possible\n");
}

TEST_F(GuessCliTest, YoKeptAndAnotherList) {
  // In UTF-8, as the player's list may be.
  std::ofstream(dir_ / "list.txt", std::ios::binary) << "ёлкам\nелкам\n";
  const auto result = Run({"--yo", "--words=list.txt", "-l"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "ЁЛКАМ\nЕЛКАМ\n");
}

TEST_F(GuessCliTest, FaultsAreExitTwo) {
  for (const std::string clue : {"КОТ:+++", "КОБРА:++?--", "АНАНА:--*--", "KOBRA:+++++", "КОБРА+++++"}) {
    const auto result = Run({clue});
    EXPECT_EQ(result.status, 2) << clue;
    EXPECT_EQ(result.err.rfind("sostav-guess: '", 0), 0u) << result.err;
  }
  EXPECT_EQ(Run({"--solve=ШМЕЛЬ"}).status, 2);
  EXPECT_EQ(Run({"--stats", "КОБРА:+++++"}).status, 2);
}

TEST_F(GuessCliTest, ClueQuotedShortAndPrintable) {
  // A clue from a script may be long or hold terminal control bytes: its
  // message shows an excerpt with those bytes escaped.
  const std::string clue = "\x1b[2J" + std::string(200, 'X') + ":+++++";
  const auto result = Run({clue});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err.find('\x1b'), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("'\\x1B[2JXXX"), std::string::npos) << result.err;
  EXPECT_LT(result.err.size(), 150u) << result.err;
}

TEST_F(GuessCliTest, SolveAndStats) {
  auto result = Run({"--solve=мобра"});
  EXPECT_EQ(result.status, 0) << result.err;
  ASSERT_GE(result.out.size(), 17u);
  EXPECT_EQ(result.out.substr(result.out.size() - 17), "МОБРА +++++\n");

  // A smoke check on the small list: every word played once.
  result = Run({"--stats", "--json"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out.rfind("{\"games\":7,", 0), 0u) << result.out;
}

}  // namespace
