/*
 * Checks that the _cp1251 literal gives Windows-1251 bytes, one per Cyrillic letter, and works in
 * a constexpr string_view.
 */
#include "base/cp1251_literal.h"

#include <gtest/gtest.h>

TEST(Cp1251Literal, EncodesCyrillicAsWindows1251) {
  EXPECT_EQ("Старт!"_cp1251, "\xD1\xF2\xE0\xF0\xF2!");
  EXPECT_EQ("Ёё"_cp1251, "\xA8\xB8");
  EXPECT_EQ("Word.txt"_cp1251, "Word.txt");
  EXPECT_EQ(""_cp1251, "");
}

TEST(Cp1251Literal, KeepsEscapesAndLength) {
  constexpr std::string_view text = "Отсутствует файл со словами.\nПродолжить?"_cp1251;
  EXPECT_EQ(text.size(), 40u);
  EXPECT_EQ(text[28], '\n');
}
