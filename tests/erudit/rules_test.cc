// The premium map: the default one, and reading another from a file.
#include "erudit/rules.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using erudit::Premium;

// Gives the map file's token for each premium; kNone, and any value outside the switch, prints as
// '.'.
const char* Symbol(Premium premium) {
  switch (premium) {
    case Premium::kDoubleLetter:
      return "L2";
    case Premium::kTripleLetter:
      return "L3";
    case Premium::kDoubleWord:
      return "W2";
    case Premium::kTripleWord:
      return "W3";
    case Premium::kNone:
      break;
  }
  return ".";
}

// Writes a map in the file format: tokens separated by spaces, with a newline after the last
// square of each row of kSize squares.
std::string MapFile(const erudit::PremiumMap& map) {
  std::string text;
  for (int square = 0; square < erudit::kSquares; ++square) {
    text += Symbol(map[static_cast<std::size_t>(square)]);
    text += square % erudit::kSize == erudit::kSize - 1 ? "\n" : " ";
  }
  return text;
}

TEST(PremiumFile, TheDefaultMapHasTheUsualSquares) {
  const erudit::PremiumMap map = erudit::DefaultPremiums();
  std::map<Premium, int> counts;
  // Tallies every square by premium: 8 + 17 + 12 + 24 = 61 premium squares, all the rest plain.
  for (const Premium p : map) ++counts[p];
  EXPECT_EQ(counts[Premium::kTripleWord], 8);
  EXPECT_EQ(counts[Premium::kDoubleWord], 17);
  EXPECT_EQ(counts[Premium::kTripleLetter], 12);
  EXPECT_EQ(counts[Premium::kDoubleLetter], 24);
  // Row 1 as the rules print it, and the centre.
  EXPECT_EQ(MapFile(map).substr(0, 45), "W3 . . L2 . . . W3 . . . L2 . . W3\n. W2 . . .");
  EXPECT_EQ(map[erudit::kCentre], Premium::kDoubleWord);
}

TEST(PremiumFile, ReadsAMapWithCommentsAndEitherCase) {
  erudit::PremiumMap other = erudit::DefaultPremiums();
  other[0] = Premium::kNone;
  other[erudit::kCentre] = Premium::kTripleLetter;
  // The text opens with the UTF-8 byte order mark, a # comment and a blank line, and its first W2
  // is lower-cased. The map differs from the default at the corner and the centre, so returning
  // the default map would not pass.
  std::string text = "\xEF\xBB\xBF# another edition\n\n" + MapFile(other);
  text.replace(text.find("W2"), 2, "w2");
  std::string error;
  const auto read = erudit::ParsePremiums(text, error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(*read, other);
}

TEST(PremiumFile, BadMapsAreRefusedWithTheirPlace) {
  const std::string good = MapFile(erudit::DefaultPremiums());
  std::string badSymbol = good;
  badSymbol.replace(good.find("L3"), 2, "X3");
  // Bytes that do not print, pasted from elsewhere: never written raw, and cut short.
  std::string unprintable = good;
  // The expected message writes the escape byte as \x1B and cuts the long token short with "...".
  unprintable.replace(good.find("L3"), 2, "\x1B[2J" + std::string(1000, 'W'));
  const struct {
    const char* name;
    std::string text;
    std::string message;
  } cases[] = {
      {"fourteen rows", good.substr(good.find('\n') + 1), "the premium map has 14 rows, but a map has 15"},
      {"sixteen rows", good + ". . . . . . . . . . . . . . .\n",
       "line 16: a premium map has 15 rows, and this is one more"},
      {"a short row", ". .\n" + good, "line 1: the row has 2 squares, but a row has 15"},
      {"no square", badSymbol, "line 2, square 6: 'X3' is no square (., L2, L3, W2 or W3)"},
      {"unprintable", unprintable, "line 2, square 6: '\\x1B[2JWWWW...' is no square (., L2, L3, W2 or W3)"},
      {"no map at all", "", "the premium map has 0 rows, but a map has 15"},
  };
  // Each text must be refused with exactly its message, naming the line and square of the bad
  // token where there is one.
  for (const auto& bad : cases) {
    std::string error;
    EXPECT_FALSE(erudit::ParsePremiums(bad.text, error)) << bad.name;
    EXPECT_EQ(error, bad.message) << bad.name;
  }
}

}  // namespace
