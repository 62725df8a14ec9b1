// sostav-erudit as a process: its output, its exit status, its messages.
#include <string>

#include "cli_fixture.h"

namespace {

using cli_test::CliTest;
using cli_test::RunOptions;

/// A board of 15 rows, each `row` of them given (from 1) as its 15 squares.
std::string Board(const std::vector<std::pair<int, std::string>>& rows) {
  // Each row starts as 15 dots; a later entry for the same row wins, and a given line is used as
  // is, whatever its length, which lets the bad-input test build a 14-square row.
  std::string text;
  for (int row = 1; row <= 15; ++row) {
    std::string line(15, '.');
    for (const auto& [number, squares] : rows) {
      if (number == row) line = squares;
    }
    // Every row ends in a newline, so a board is always 15 lines of text.
    text += line + "\n";
  }
  return text;
}

// ДОМ across in row 8, columns 7 to 9, over the centre.
const std::string kDom = Board({{8, "......ДОМ......"}});

class EruditCliTest : public CliTest {
 protected:
  // The fixture's own SetUp runs first, before any file is written. Runs below that name no
  // DICTIONARY find their words among these six, whose lines end in CR LF. The board is written in
  // Windows-1251.
  void SetUp() override {
    CliTest::SetUp();
    WriteDictionary("Word.txt", "АД\r\nДА\r\nДОМ\r\nДОМА\r\nДОМЕ\r\nКОТ\r\n");
    WriteFile("board.txt", cp1251::FromUtf8(kDom));
  }

  // Binary mode writes the bytes unchanged, with no newline translation, so encodings and line
  // ends reach the program exactly as given.
  void WriteFile(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
};

// Moves come sorted by score, highest first. Each line holds the word, its score, its first square
// as row.column with its direction, and the tiles placed. With no premiums АД scores 3 (А 1, Д 2),
// so the А doubled here gives 2 + 2 = 4.
TEST_F(EruditCliTest, EveryMoveBestFirst) {
  // А under Д and above it stands on the double letter squares 7.7 and 9.7.
  const auto result = Run({"board.txt", "А"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out,
            "ДОМА\t6\t8.7 across\tА8.10\n"
            "АД\t4\t7.7 down\tА7.7\n"
            "ДА\t4\t8.7 down\tА9.7\n");
  EXPECT_EQ(result.err, "");
}

TEST_F(EruditCliTest, LimitAndMinimumLength) {
  // -n keeps the first two lines; -m 3 drops the two-letter words and leaves ДОМА alone.
  EXPECT_EQ(Run({"-n", "2", "board.txt", "А"}).out, "ДОМА\t6\t8.7 across\tА8.10\nАД\t4\t7.7 down\tА7.7\n");
  EXPECT_EQ(Run({"-m", "3", "board.txt", "А"}).out, "ДОМА\t6\t8.7 across\tА8.10\n");
  // When no word is long enough the program prints nothing and exits 1, not 2.
  const auto none = Run({"-m", "5", "board.txt", "А"});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.out, "");
}

// The board given as "-" is read from standard input. The star's А adds nothing, so ДОМА scores 5
// here instead of 6, and JSON marks that tile with "star":true.
TEST_F(EruditCliTest, BoardFromStandardInputAsJsonLines) {
  // In UTF-8, as the board file may be; a star makes the А of ДОМА.
  const auto result = Run({"--json", "-n", "1", "-", "*"}, kDom);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(
      result.out,
      "{\"word\":\"ДОМА\",\"score\":5,\"row\":8,\"column\":7,\"direction\":\"across\",\"words\":[\"ДОМА\"],"
      "\"placed\":[{\"row\":8,\"column\":10,\"letter\":\"А\",\"star\":true}]}\n");
}

TEST_F(EruditCliTest, DictionaryFromStandardInput) {
  // Here standard input is the dictionary and holds only ДОМА, so that is the one move.
  const auto result = Run({"board.txt", "А", "-"}, "ДОМА\n");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "ДОМА\t6\t8.7 across\tА8.10\n");
}

TEST_F(EruditCliTest, DictionaryEncodingAsTold) {
  // A UTF-8 file with no --encoding is still read right, as is one with --encoding=utf-8.
  WriteFile("utf8.txt", "ДОМ\nДОМА\n");
  EXPECT_EQ(Run({"board.txt", "А", "utf8.txt"}).out, "ДОМА\t6\t8.7 across\tА8.10\n");
  EXPECT_EQ(Run({"--encoding=utf-8", "board.txt", "А", "utf8.txt"}).out, "ДОМА\t6\t8.7 across\tА8.10\n");
  // Read as Windows-1251, its bytes make no word of Russian capitals.
  const auto misread = Run({"--encoding=cp1251", "board.txt", "А", "utf8.txt"});
  // A misread dictionary is not an error: it finds no move and exits 1.
  EXPECT_EQ(misread.status, 1);
  EXPECT_EQ(misread.out, "");
}

TEST_F(EruditCliTest, NoMoveIsExitOne) {
  // No word takes a Ъ, so the run is silent and exits 1.
  const auto result = Run({"board.txt", "Ъ"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "");
}

// A board word the dictionary lacks is only a warning. The move is still listed and the status
// stays 0. The warning names the file, the line and square of the word's first letter, and its
// direction.
TEST_F(EruditCliTest, AWordTheDictionaryLacksIsWarnedOfAndPlayedOn) {
  WriteDictionary("nouns.txt", "ДОМА\n");
  // Here М at 8.9 over О at 9.9 makes a second word, МО down, that the dictionary also lacks.
  WriteFile("typo.txt", cp1251::FromUtf8(Board({{8, "......ДОМ......"}, {9, "........О......"}})));
  const auto result = Run({"board.txt", "А", "nouns.txt"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "ДОМА\t6\t8.7 across\tА8.10\n");
  EXPECT_EQ(
      result.err,
      "sostav-erudit: warning: board.txt: line 8, square 7: ДОМ (across) is no word of the dictionary\n");
  // Both warnings are still written when no move is found and the status is 1.
  const auto both = Run({"typo.txt", "Ъ", "nouns.txt"});
  EXPECT_EQ(both.status, 1);
  EXPECT_EQ(both.err,
            "sostav-erudit: warning: typo.txt: line 8, square 7: ДОМ (across) is no word of the dictionary\n"
            "sostav-erudit: warning: typo.txt: line 8, square 9: МО (down) is no word of the dictionary\n");
}

TEST_F(EruditCliTest, RulesFromTheOptions) {
  // Only А is given a value, 5.
  WriteFile("values.txt", "А 5\n");
  std::string plain;
  // Fifteen rows of dots split by spaces make a premiums file with no premium squares.
  for (int row = 0; row < 15; ++row) plain += ". . . . . . . . . . . . . . .\n";
  WriteFile("plain.txt", plain);
  // Seven letters from the centre on an empty board: the whole rack.
  WriteDictionary("seven.txt", "АБВГДЕЖ\n");
  WriteFile("empty.txt", Board({}));
  struct Case {
    std::vector<std::string> args;
    std::string firstLine;
  };
  // In ДОМЁ, ДОМ gives 5 (ДОМА's 6 less А's 1) and Ё adds 3, so 8. In the seven-letter cases,
  // (1+3+1+3+2+1+10)·2 = 42: 42 + 15 = 57 with the default bonus, and 42 + 50 = 92 with
  // --bonus=50.
  const Case cases[] = {
      // Letters the values file does not name score 0: ДОМА 5, АД 5 doubled.
      {{"--values=values.txt", "board.txt", "А"},
       "АД\t10\t7.7 down\tА7.7\nДА\t10\t8.7 down\tА9.7\nДОМА\t5\t"},
      // No double letter under the А: АД scores 1 + 2.
      {{"--premiums=plain.txt", "-m", "2", "-n", "2", "board.txt", "А"},
       "ДОМА\t6\t8.7 across\tА8.10\nАД\t3\t7.7 down\tА7.7\n"},
      // Ё read as Е makes ДОМЕ, and keeps its value, 3.
      {{"--yo", "board.txt", "Ё"}, "ДОМЁ\t8\t8.7 across\tЁ8.10\n"},
      // Down through the double word of the centre, Ж on the double letter of 12.8:
      // (1+3+1+3+2+1+10)·2, and the bonus.
      {{"-n", "1", "empty.txt", "АБВГДЕЖ", "seven.txt"},
       "АБВГДЕЖ\t57\t6.8 down\tА6.8 Б7.8 В8.8 Г9.8 Д10.8 Е11.8 Ж12.8\n"},
      {{"-n", "1", "--bonus=50", "empty.txt", "АБВГДЕЖ", "seven.txt"},
       "АБВГДЕЖ\t92\t6.8 down\tА6.8 Б7.8 В8.8 Г9.8 Д10.8 Е11.8 Ж12.8\n"},
  };
  // Only the start of the output is compared, as long as firstLine, so a case can check just the
  // first move or a prefix of one. Failures name the case by its first argument.
  for (const Case& c : cases) {
    const auto result = Run(c.args);
    EXPECT_EQ(result.status, 0) << c.args[0] << ": " << result.err;
    EXPECT_EQ(result.out.substr(0, c.firstLine.size()), c.firstLine) << c.args[0];
  }
  // Without --yo a Ё is no Е.
  EXPECT_EQ(Run({"board.txt", "Ё"}).status, 1);
}

TEST_F(EruditCliTest, BadInputIsExitTwoWithAMessage) {
  WriteFile("short.txt", "...\n");
  WriteFile("narrow.txt", Board({{8, ".......Д......"}}));
  WriteFile("latin.txt", Board({{8, ".......K......."}}));
  WriteFile("apart.txt", Board({{8, "......ДОМ......"}, {2, "..........КОТ.."}}));
  WriteFile("offcentre.txt", Board({{3, "......ДОМ......"}}));
  WriteFile("values.txt", "А пять\n");
  std::string premiums;
  for (int row = 1; row <= 15; ++row)
    premiums += row == 4 ? "L2 W4 . . . . . . . . . . . . .\n" : ". . . . . . . . . . . . . . .\n";
  WriteFile("premiums.txt", premiums);
  std::filesystem::create_directory(dir_ / "folder");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Usage errors add this hint line; file and board errors do not.
  const std::string tryHelp = "Try 'sostav-erudit --help' for more information.\n";
  const Case cases[] = {
      {{"short.txt", "А"},
       "sostav-erudit: short.txt: the board has 1 lines, but a board has 15 rows of 15 squares\n"},
      {{"narrow.txt", "А"}, "sostav-erudit: narrow.txt: line 8: the row has 14 squares, but a row has 15\n"},
      {{"latin.txt", "А"},
       "sostav-erudit: latin.txt: line 8, square 8: 'K' is no letter (a square holds '.', a capital for a "
       "tile, "
       "a small letter for a star)\n"},
      {{"apart.txt", "А"},
       "sostav-erudit: apart.txt: line 2, square 11: the tile stands apart from the rest: every tile is "
       "joined "
       "to the centre's\n"},
      {{"offcentre.txt", "А"},
       "sostav-erudit: offcentre.txt: line 8, square 8: the centre is empty, but tiles stand on the board: "
       "the "
       "first move covers it\n"},
      {{"board.txt", ""}, "sostav-erudit: the rack has 0 tiles, but it holds 1 to 7\n"},
      {{"board.txt", "АБВГДЕЖЗ"}, "sostav-erudit: the rack has 8 tiles, but it holds 1 to 7\n"},
      {{"board.txt", "А?"},
       "sostav-erudit: the rack holds '?', which is no tile (a rack holds Russian letters and * for a "
       "star)\n"},
      {{"board.txt", "Aé"}, "sostav-erudit: the rack 'Aé' holds a character that Windows-1251 lacks\n"},
      {{"--values=values.txt", "board.txt", "А"}, "sostav-erudit: values.txt: line 1: "},
      {{"--premiums=premiums.txt", "board.txt", "А"},
       "sostav-erudit: premiums.txt: line 4, square 2: 'W4' is no square (., L2, L3, W2 or W3)\n"},
      {{"--premiums=folder", "board.txt", "А"}, "sostav-erudit: folder: Is a directory\n"},
      {{"missing.txt", "А"}, "sostav-erudit: missing.txt: No such file or directory\n"},
      {{"/dev/zero", "А"}, "sostav-erudit: /dev/zero: larger than 64 KiB, which no board is\n"},
      {{"board.txt", "А", "folder"}, "sostav-erudit: folder: Is a directory\n"},
      {{"board.txt", "А", "/proc/self/mem"},
       "sostav-erudit: /proc/self/mem: read error after 0 words, no moves listed: Input/output error\n"},
      {{"-", "А", "-"},
       "sostav-erudit: standard input cannot be both the board and the dictionary\n" + tryHelp},
      {{"board.txt"}, "sostav-erudit: no RACK given\n" + tryHelp},
      {{}, "sostav-erudit: no BOARD and RACK given\n" + tryHelp},
      {{"a", "b", "c", "d"}, "sostav-erudit: too many arguments: 'd'\n" + tryHelp},
      {{"-n", "0", "board.txt", "А"},
       "sostav-erudit: invalid --limit '0': expected a number, at least 1\n" + tryHelp},
      {{"--bonus=-1", "board.txt", "А"},
       "sostav-erudit: invalid --bonus '-1': expected a number, at least 0\n" + tryHelp},
      {{"--bonus=1001", "board.txt", "А"},
       "sostav-erudit: invalid --bonus '1001': expected a number from 0 to 1000\n" + tryHelp},
  };
  for (const Case& c : cases) {
    const auto result = Run(c.args);
    // A case with no arguments is named "(none)" so the vector is never indexed when empty.
    const std::string name = c.args.empty() ? "(none)" : c.args[0];
    EXPECT_EQ(result.status, 2) << name;
    EXPECT_EQ(result.out, "") << name;
    EXPECT_EQ(result.err.substr(0, c.message.size()), c.message) << name;
    EXPECT_EQ(result.err.back(), '\n') << name;
  }
}

TEST_F(EruditCliTest, HelpSaysTheOrderAndTheSymbols) {
  const auto result = Run({"--help"});
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.out.find("Usage: sostav-erudit [OPTIONS] BOARD RACK [DICTIONARY]"), std::string::npos);
  EXPECT_NE(result.out.find("then the longer main word"), std::string::npos);
  EXPECT_NE(result.out.find("W2 or W3"), std::string::npos);
}

// The first line the program prints, with each tab replaced by two spaces, must appear as an
// indented line of its own in the help text.
TEST_F(EruditCliTest, TheHelpsExampleIsWhatTheProgramSays) {
  WriteDictionary("Word.txt", "ДОМ\nДОМКРАТ\n");
  const auto help = Run({"--help"}).out;
  // ДОМКРАТ is the only longer word, and it needs К, Р, А and Т after ДОМ; the rack lacks Р, so
  // the star stands for it.
  const auto result = Run({"board.txt", "ТК*А"});
  ASSERT_EQ(result.status, 0) << result.err;
  std::string line = result.out.substr(0, result.out.find('\n'));
  // Each search starts again from the front; a tab already replaced is two spaces and is not found
  // again.
  for (auto tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t'))
    line.replace(tab, 1, "  ");
  EXPECT_NE(help.find("\n  " + line + "\n"), std::string::npos) << line;
}

TEST_F(EruditCliTest, OutputThatCannotBeWrittenIsAnError) {
  // Standard output goes to a device that fails every write. The program must report this and exit
  // 2 rather than 0.
  RunOptions full;
  full.output = RunOptions::Output::DevFull;
  const auto result = Run({"board.txt", "А"}, "", full);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "sostav-erudit: cannot write the moves to standard output\n");
}

}  // namespace
