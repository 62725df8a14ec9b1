// Reading a position: what a player writes, and what is refused and why.
#include "balda/position.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cp1251.h"

namespace {

using namespace std::string_literals;

// Brings Windows-1251 results to UTF-8, so expectations are UTF-8 literals and failures print
// readably.
std::vector<std::string> Utf8(const std::vector<std::string>& inCp1251) {
  std::vector<std::string> out;
  for (const auto& text : inCp1251) out.push_back(cp1251::ToUtf8(text));
  return out;
}

TEST(ParsePosition, FieldAndPlayedWordsInEitherEncoding) {
  // Small letters, spaces between cells, CRLF, a byte-order mark, blank
  // lines and spaces around the played words.
  const std::string utf8 =
      "\xEF\xBB\xBF.  . л . .\r\n.....\r\nбалда\r\n.....\r\n.....\r\n\r\n  бал \r\n\r\nЁлка\r\n";
  // The same position three ways: UTF-8 with its three-byte mark dropped by substr(3), with the
  // mark, and converted to Windows-1251; all must give one result.
  for (const std::string& text : {utf8.substr(3), utf8, cp1251::FromUtf8(utf8.substr(3))}) {
    std::string error;
    const auto position = balda::ParsePosition(text, error);
    ASSERT_TRUE(position) << error;
    EXPECT_EQ(position->field.size, 5);
    // The expected letters are the Л of the first row and then the middle row, in row order.
    EXPECT_EQ(cp1251::ToUtf8(position->field.Letters()), "ЛБАЛДА");
    // Spaces between cells are no cells, so the Л written third in ". . л . ." is at (0, 2).
    EXPECT_EQ(position->field.At(0, 2), cp1251::FromUtf8("Л")[0]);
    EXPECT_EQ(cp1251::ToUtf8(*position->field.StartWord()), "БАЛДА");
    // Played words come back in capitals, trimmed, with blank lines skipped and Ё kept.
    EXPECT_EQ(Utf8(position->played), (std::vector<std::string>{"БАЛ", "ЁЛКА"}));
  }
}

// Whatever ends the lines, whatever separates the cells or the words.
TEST(ParsePosition, AnyLineEndsAndWhitespace) {
  // Lines end in CR alone, LF alone or CRLF; cells are separated by form feed and vertical tab,
  // and words by spaces, tabs, commas and semicolons.
  const std::string texts[] = {
      "...\rКОТ\r...\r\rТОК\rКИТ\r",
      "...\nК\fО\vТ\n...\n\nТОК КИТ\n",
      "...\r\nКОТ\r\n...\r\n\r\n\tТОК,\xC2\xA0КИТ;\r\n",
  };
  // Each text must give the same field and the same two played words in order.
  for (const std::string& text : texts) {
    std::string error;
    const auto position = balda::ParsePosition(text, error);
    ASSERT_TRUE(position) << error;
    EXPECT_EQ(cp1251::ToUtf8(position->field.Letters()), "КОТ");
    EXPECT_EQ(Utf8(position->played), (std::vector<std::string>{"ТОК", "КИТ"}));
  }
}

TEST(ParsePosition, FieldsNoGameForbids) {
  // An empty field, or a start word still being written, has no letters
  // outside the middle row: nothing to refuse, only fewer moves.
  for (const std::string text : {"...\n...\n...\n", "......\n......\nК.Т...\n......\n......\n......"}) {
    std::string error;
    EXPECT_TRUE(balda::ParsePosition(text, error)) << error;
  }
  // The upper of two middle rows holds the start word of an even size.
  std::string error;
  const auto even = balda::ParsePosition("....\nКОТЫ\n.Р..\n....\n", error);
  ASSERT_TRUE(even) << error;
  EXPECT_EQ(cp1251::ToUtf8(*even->field.StartWord()), "КОТЫ");
}

TEST(ParsePosition, FaultsSayWhatAndWhere) {
  struct Case {
    std::string text;
    std::string message;
  };
  // Every fault has its exact message: the line, and where it helps the cell or byte; 132 dots
  // with no line end are one row; a byte-order mark makes the text UTF-8 only, so its bad byte is
  // not offered Windows-1251 as well; UTF-16 is known with or without its mark; the s suffix keeps
  // the zero bytes in those texts.
  const Case cases[] = {
      {"", "the position has no field: its first line must be the field's first row"},
      {"\n...\nКОТ\n...", "the position has no field: its first line must be the field's first row"},
      {"..\nКО\n", "the field has 2 rows (lines 1-2): fields of 3 to 10 rows are supported"},
      {std::string(11 * 12, '.'), "the field has 1 row (line 1): fields of 3 to 10 rows are supported"},
      {"...........\n...........\n...........\n...........\n...........\nКОТ........\n"
       "...........\n...........\n...........\n...........\n...........\n",
       "the field has 11 rows (lines 1-11): fields of 3 to 10 rows are supported"},
      {"...\nКОТ\n....\n", "line 3: row 3 has 4 cells, but the field has 3 rows: a field is square"},
      {"...\nКОТ\n...\n...\n", "line 1: row 1 has 3 cells, but the field has 4 rows: a field is square"},
      {"....\nКОТЫ\n....\n", "line 1: row 1 has 4 cells, but the field has 3 rows: a field is square"},
      {"...\nKOT\n...\n", "line 2, cell а2: 'K' is not a Russian letter (a cell holds a letter or '.')"},
      {"...\nК1Т\n...\n", "line 2, cell б2: '1' is not a Russian letter (a cell holds a letter or '.')"},
      {"...\nК_Т\n...\n", "line 2, cell б2: '_' is not a Russian letter (a cell holds a letter or '.')"},
      {"...\nК😀Т\n...\n", "line 2, cell б2: '😀' is not a Russian letter (a cell holds a letter or '.')"},
      // What does not show is named.
      {"...\nК\u200BТ\n...\n",
       "line 2, cell б2: a zero-width space (U+200B) is not a Russian letter (a cell holds a letter or '.')"},
      {"...\nК\x01Т\n...\n",
       "line 2, cell б2: the control character U+0001 is not a Russian letter (a cell holds a letter or "
       "'.')"},
      {"...\nКОТ\n...\n\nКО\u00ADТ\n",
       "line 5: the played word holds a soft hyphen (U+00AD), which is not a Russian letter"},
      // An encoding the field's shape does not explain.
      {"...\nКОТ\n...\n\nКОТ\n" + cp1251::FromUtf8("ТОК") + "\n",
       "line 6, byte 1: 0xD2 is not valid UTF-8, and the position is no field in Windows-1251 either: it "
       "mixes "
       "the two encodings"},
      {"...\nК\xFFТ\n...\n",
       "line 2, byte 3: 0xFF is not valid UTF-8, and the position is no field in Windows-1251 either: it "
       "mixes "
       "the two encodings"},
      {"\xEF\xBB\xBF...\nК\xFFТ\n...\n", "line 2, byte 3: 0xFF is not valid UTF-8"},
      {"\xFF\xFE.\0.\0.\0\n\0"s,
       "the position is UTF-16 text (Notepad's \"Unicode\"), which is not read: save it as UTF-8 or ANSI "
       "(Windows-1251)"},
      {".\0.\0.\0\n\0"s,
       "the position is UTF-16 text (Notepad's \"Unicode\"), which is not read: save it as UTF-8 or ANSI "
       "(Windows-1251)"},
      // The played words right under the field.
      {".....\n.....\nБАЛДА\n.....\n.....\nБАЛ\n",
       "line 6: the field of 5 rows ends on line 5, but no empty line follows it: the words played come "
       "after "
       "an empty line"},
      {"Ж..\nК.Т\n...\n",
       "line 2: the middle row holds no whole word (б2 is empty) while letters stand elsewhere: a game "
       "starts with a "
       "word there"},
      {"...\n...\n..Ж\n",
       "line 2: the middle row holds no whole word (а2 is empty) while letters stand elsewhere: a game "
       "starts with a "
       "word there"},
      {"...\nКОТ\n...\n\nКОТ_Ы\n", "line 5: the played word holds '_', which is not a Russian letter"},
      {"...\nКОТ\n...\n\nКОТ\nOK\n", "line 6: the played word holds 'O', which is not a Russian letter"},
  };
  for (const Case& c : cases) {
    std::string error;
    // The text is printed on failure, since the case has no other name.
    EXPECT_FALSE(balda::ParsePosition(c.text, error)) << c.text;
    // The message must match exactly: player-facing wording is part of what is tested.
    EXPECT_EQ(error, c.message) << c.text;
  }
}

}  // namespace
