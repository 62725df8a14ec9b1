/*
 * Checks that the _ansi literal gives Windows-1251 bytes, one per Cyrillic letter, leaving ASCII
 * and escapes as they are.
 */
#include "base/ansi.h"

#include <gtest/gtest.h>

TEST(AnsiLiteral, EncodesCyrillicAsWindows1251) {
  EXPECT_EQ("Старт!"_ansi, "\xD1\xF2\xE0\xF0\xF2!");
  EXPECT_EQ("Ёё"_ansi, "\xA8\xB8");
  EXPECT_EQ("Word.txt"_ansi, "Word.txt");
  EXPECT_EQ(""_ansi, "");
}

TEST(AnsiLiteral, KeepsEscapesAndLength) {
  constexpr std::string_view text = "Отсутствует файл со словами.\nПродолжить?"_ansi;
  EXPECT_EQ(text.size(), 40u);
  EXPECT_EQ(text[28], '\n');
}
