/*
 * Checks conversion between Windows-1251 and UTF-8 both ways, the replacing and the exact forms of
 * FromUtf8, and the capitals UpperCase gives.
 */
#include "base/cp1251.h"

#include <gtest/gtest.h>

#include "base/cp1251_literal.h"

TEST(Cp1251, EveryByteRoundTripsThroughUtf8) {
  std::string all;
  // All 256 byte values, zero included, so every Windows-1251 byte must map to UTF-8 and back
  // unchanged.
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
  EXPECT_EQ(cp1251::FromUtf8Exact(cp1251::ToUtf8(all)), all);
}

TEST(Cp1251, ConvertsRussianBothWays) {
  EXPECT_EQ(cp1251::ToUtf8("ПЕРПЕНДИКУЛЯРНОСТЬ"_cp1251), "ПЕРПЕНДИКУЛЯРНОСТЬ");
  EXPECT_EQ(cp1251::FromUtf8("ёжик Ёж"), "ёжик Ёж"_cp1251);
  EXPECT_EQ(cp1251::ToUtf8("\x88\xB9\x97"), "€№—");
}

TEST(Cp1251, MissingCharactersAndBadUtf8) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string replaced;
  };
  // A character Windows-1251 lacks becomes one '?', the emoji too; each byte of invalid UTF-8 gets
  // its own '?', so the overlong pair gives two and the surrogate three. FromUtf8Exact refuses
  // every case.
  const Case cases[] = {
      {"greek", "aλb", "a?b"},
      {"cjk", "水", "?"},
      {"emoji", "x😀", "x?"},
      {"lone continuation byte", "\x80", "?"},
      {"truncated sequence", "\xD0", "?"},
      {"overlong slash", "\xC0\xAF", "??"},
      {"surrogate", "\xED\xA0\x80", "???"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cp1251::FromUtf8(c.utf8), c.replaced) << c.name;
    EXPECT_EQ(cp1251::FromUtf8Exact(c.utf8), std::nullopt) << c.name;
  }
}

TEST(Cp1251, UpperCaseFollowsWindowsRules) {
  struct Case {
    std::string_view small;
    std::string_view capital;
  };
  const Case cases[] = {
      {"перпендикулярность"_cp1251, "ПЕРПЕНДИКУЛЯРНОСТЬ"_cp1251},
      {"ёлка"_cp1251, "ЁЛКА"_cp1251},
      {"abc xyz"_cp1251, "ABC XYZ"_cp1251},
      {"ђѓљњќћџўјґєїіѕ"_cp1251, "ЂЃЉЊЌЋЏЎЈҐЄЇІЅ"_cp1251},
      {"ПРОПИСНЫЕ 123 !?"_cp1251, "ПРОПИСНЫЕ 123 !?"_cp1251},
      {"µ§©"_cp1251, "µ§©"_cp1251},
  };
  // A failing case is named by its UTF-8 form, since its Windows-1251 bytes would print
  // unreadably.
  for (const auto& c : cases) EXPECT_EQ(cp1251::UpperCase(c.small), c.capital) << cp1251::ToUtf8(c.small);
}
