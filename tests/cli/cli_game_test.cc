// sostav-cli's options for word-game players, run as a process: what they
// print, their exit statuses, and the mistakes they report.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "cli_fixture.h"
#include "testing/regex.h"

namespace {

using cli_test::CliTest;
using cli_test::Outcome;

// Written as Windows-1251 by WriteDictionary: КОТ twice for -u, lower-case кот for -i, ЁЖ and ЕЖ
// for --yo, and Т-34 with a digit and a hyphen.
constexpr std::string_view kWords = "КОТ\nТОК\nКОТ\nКИТ\nЁЖ\nЕЖ\nкот\nКОТЫ\nСКОТ\nТОКИ\nТ-34\n";

// Splits text at '\n' without keeping it; a final newline adds no empty line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// -c gives 7 for кот?, the seven lines of the first case with both КОТ counted; filters that leave
// nothing give status 1, with -c still printing 0.
TEST_F(CliTest, PlayersOptionsPrintWhatTheyPromise) {
  WriteDictionary("words.txt", kWords);
  struct Case {
    std::vector<std::string> args;
    std::string out;
    int status = 0;
  };
  // From кот? a word takes К, О, Т and at most one blank: КИТ gets И from it, КОТЫ its Ы, and the
  // dictionary's lower-case кот matches only under -i. With --score a blank adds nothing: КОТ
  // scores 4, КИТ 3, and --mark-blanks prints the blank's letter in lower case, as КоТ. JSON's
  // blanks give that letter's index: 3 in КОТЫ, 0 in СКОТ.
  const Case cases[] = {
      {{"кот?"}, "КОТ\nТОК\nКОТ\nКИТ\nКОТЫ\nСКОТ\nТОКИ\n"},
      {{"--no-blanks", "кот?"}, "КОТ\nТОК\nКОТ\n"},
      {{"-a", "кот?"}, "КОТЫ\nСКОТ\nТОКИ\n"},
      {{"--all-letters", "кот"}, "КОТ\nТОК\nКОТ\n"},
      {{"-u", "кот"}, "КОТ\nТОК\n"},
      {{"-m", "4", "кот?"}, "КОТЫ\nСКОТ\nТОКИ\n"},
      {{"--max-length=3", "-u", "кот??"}, "КОТ\nТОК\nКИТ\nЁЖ\nЕЖ\n"},
      {{"--include=ки", "кот?"}, "КИТ\nТОКИ\n"},
      {{"--exclude=ы", "-a", "кот?"}, "СКОТ\nТОКИ\n"},
      {{"-p", "*ОТ*", "кот?"}, "КОТ\nКОТ\nКОТЫ\nСКОТ\n"},
      {{"--pattern=?О?", "кот?"}, "КОТ\nТОК\nКОТ\n"},
      {{"-i", "кот"}, "КОТ\nТОК\nКОТ\nкот\n"},
      {{"--yo", "ёж"}, "ЁЖ\nЕЖ\n"},
      // Without blanks, '?' is a character like any other.
      {{"--no-blanks", "--exclude=?", "кот"}, "КОТ\nТОК\nКОТ\n"},
      {{"ёж"}, "ЁЖ\n"},
      {{"-s", "alphabet", "-u", "кот?"}, "КИТ\nКОТ\nКОТЫ\nСКОТ\nТОК\nТОКИ\n"},
      {{"--sort=length", "-u", "кот?"}, "КОТЫ\nСКОТ\nТОКИ\nКИТ\nКОТ\nТОК\n"},
      {{"-s", "score", "--score", "-u", "кот?"}, "КОТЫ\t4\nСКОТ\t4\nТОКИ\t4\nКОТ\t4\nТОК\t4\nКИТ\t3\n"},
      {{"-g", "-u", "кот?"}, "4 letters: 3 words\nКОТЫ\nСКОТ\nТОКИ\n\n3 letters: 3 words\nКОТ\nТОК\nКИТ\n"},
      {{"--mark-blanks", "-a", "кот?"}, "КОТы\nсКОТ\nТОКи\n"},
      {{"--mark-blanks", "--score", "-n", "1", "кит?"}, "КоТ\t3\n"},
      {{"-c", "кот?"}, "7\n"},
      {{"-c", "-n", "2", "кот?"}, "2\n"},
      {{"--limit=2", "-s", "alphabet", "кот?"}, "КИТ\nКОТ\n"},
      {{"--json", "--score", "--mark-blanks", "-a", "кот?"},
       "{\"word\":\"КОТЫ\",\"length\":4,\"score\":4,\"blanks\":[3]}\n"
       "{\"word\":\"СКОТ\",\"length\":4,\"score\":4,\"blanks\":[0]}\n"
       "{\"word\":\"ТОКИ\",\"length\":4,\"score\":4,\"blanks\":[3]}\n"},
      {{"--json", "-c", "кот"}, "{\"count\":3}\n"},
      {{"т-34"}, "Т-34\n"},
      // A blank stands for a letter, not a digit or a hyphen.
      {{"т3?"}, "", 1},
      // Filters that leave nothing: status 1, and -c says 0.
      {{"-m", "9", "кот?"}, "", 1},
      {{"-c", "--include=я", "кот?"}, "0\n", 1},
  };
  // Each case gets words.txt as its dictionary; the joined arguments label a failing check, and
  // standard error must stay empty even with status 1.
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    args.push_back("words.txt");
    const Outcome run = Run(args);
    std::string context;
    for (const auto& a : c.args) context += a + " ";
    EXPECT_EQ(run.out, c.out) << context;
    EXPECT_EQ(run.status, c.status) << context;
    EXPECT_EQ(run.err, "") << context;
  }
}

TEST_F(CliTest, PlayersOptionsGiveTheSameLinesForAUtf8Dictionary) {
  WriteDictionary("cp1251.txt", kWords);
  std::ofstream(dir_ / "utf8.txt", std::ios::binary) << kWords;
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-g", "--score", "--mark-blanks", "кот??"},
        {"--json", "-s", "score", "кот??"},
        {"-i", "--yo", "-p", "*Ж", "ёж?"}}) {
    // Each set of options runs on the same words in both encodings; the Windows-1251 run must
    // succeed, so two empty outputs cannot pass as equal.
    std::vector<std::string> inCp1251 = args, utf8 = args;
    inCp1251.push_back("cp1251.txt");
    utf8.push_back("utf8.txt");
    const Outcome expected = Run(inCp1251);
    EXPECT_EQ(expected.status, 0) << args[0];
    EXPECT_EQ(Run(utf8).out, expected.out) << args[0];
  }
}

TEST_F(CliTest, JsonLinesAreObjectsWithTheirFields) {
  // Words with a quote, a backslash and the byte 0x01, and a source that holds them, so each found
  // word needs JSON escaping; with КИТ, its И from the blank, five lines are found.
  WriteDictionary("words.txt", "КОТ \"КОТ\" КО\\Т ТОК\x01 КИТ");
  const Outcome run = Run({"--json", "--score", "--mark-blanks", "кот\"\"\\\x01?", "words.txt"});
  EXPECT_EQ(run.status, 0);
  // One object per line with the four fields in this order; inside a string a quote or backslash
  // appears only escaped.
  const Regex object(
      R"(\{"word":"([^"\\]|\\["\\]|\\u00[0-9a-f]{2})+","length":[0-9]+,"score":[0-9]+,"blanks":\[([0-9]+(,[0-9]+)*)?\]\})");
  const auto lines = Lines(run.out);
  EXPECT_EQ(lines.size(), 5u) << run.out;
  for (const auto& line : lines) EXPECT_TRUE(object.Matches(line)) << line;
}

TEST_F(CliTest, TileValuesFromAFile) {
  WriteDictionary("words.txt", kWords);
  // Lower-case к is taken as К; КОТ scores 10 for К plus 1 for О, so Т, absent from the file, adds
  // nothing. The file is written without conversion, in UTF-8.
  std::ofstream(dir_ / "tiles.txt") << "# test tiles\nк 10\nО 1\n";
  EXPECT_EQ(Run({"--values=tiles.txt", "--score", "-u", "кот", "words.txt"}).out, "КОТ\t11\nТОК\t11\n");
  // Its second line gives О no value: status 2, and the message names the file, the line and its
  // text.
  std::ofstream(dir_ / "bad.txt") << "К 1\nО\n";
  const Outcome bad = Run({"--values=bad.txt", "--score", "кот", "words.txt"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("sostav-cli: bad.txt: line 2: 'О'"), std::string::npos) << bad.err;
  const Outcome missing = Run({"--values=missing.txt", "кот", "words.txt"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("missing.txt: No such file or directory"), std::string::npos) << missing.err;
}

TEST_F(CliTest, MalformedOrContradictoryOptionsFailWithTwo) {
  WriteDictionary("words.txt", kWords);
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"--min-length=x"}, "invalid --min-length 'x'"},
      {{"-M", "3.5"}, "invalid --max-length '3.5'"},
      {{"-m", "5", "-M", "3"}, "--min-length 5 is more than --max-length 3"},
      {{"-p", ""}, "--pattern is empty"},
      {{"--include="}, "--include is empty"},
      {{"--exclude="}, "--exclude is empty"},
      {{"--include=к", "--exclude=К"}, "--include and --exclude both name 'К'"},
      // A blank is no letter to require or forbid.
      {{"--include=к?"}, "--include 'к?' holds '?', a blank, which is no letter"},
      {{"--exclude=?"}, "--exclude '?' holds '?', a blank, which is no letter"},
      {{"--pattern=😀"}, "--pattern '😀' holds '😀' (U+1F600), which Windows-1251 lacks"},
      {{"--include=к\u200B"},
       "--include 'к\u200B' holds a zero-width space (U+200B), which Windows-1251 lacks"},
      {{"-s", "size"}, "invalid --sort 'size': expected dictionary, length, alphabet or score"},
      {{"-n", "0"}, "invalid --limit '0'"},
      {{"--limit=-1"}, "invalid --limit '-1'"},
      {{"-n", "99999999999999999999999"}, "invalid --limit '99999999999999999999999': too large"},
      {{"-m", "18446744073709551616"}, "invalid --min-length '18446744073709551616': too large"},
      {{"--json=yes"}, "option '--json' takes no value"},
      {{"-z"}, "unknown option '-z'"},
      {{"--blanks"}, "unknown option '--blanks'"},
  };
  // Each case gets the word кот and words.txt after its options; the message is looked for as a
  // substring of standard error, after the program's name.
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    args.push_back("кот");
    args.push_back("words.txt");
    const Outcome run = Run(args);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(run.out, "") << c.message;
    EXPECT_NE(run.err.find("sostav-cli: " + c.message), std::string::npos) << c.message << ": " << run.err;
  }
  // -n stands last here: with the word after it, it would take that word as its value.
  const Outcome noValue = Run({"кот", "words.txt", "-n"});
  EXPECT_EQ(noValue.status, 2);
  EXPECT_NE(noValue.err.find("option '-n' needs a value"), std::string::npos) << noValue.err;
}

TEST_F(CliTest, OptionsMayFollowTheWord) {
  WriteDictionary("words.txt", kWords);
  // Options after the word and the dictionary still apply, as the all-letters filter and the
  // alphabetical order show.
  EXPECT_EQ(Run({"кот?", "words.txt", "-a", "--sort=alphabet"}).out, "КОТЫ\nСКОТ\nТОКИ\n");
}

}  // namespace
