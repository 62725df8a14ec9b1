/*
 * Checks the texts of a search report: a dictionary path shortened to its first part and file
 * name, the caption that names the source word and dictionary, the word count, and the elapsed
 * time written with a given decimal separator or the locale's.
 */
#include "search/report_texts.h"

#include <gtest/gtest.h>

#include "base/cp1251_literal.h"

TEST(AbbreviatePath, KeepsFirstDirectoryAndFileName) {
  struct Case {
    std::string_view path;
    std::string_view expected;
  };
  // The first part up to the first separator is kept, the middle becomes "...", and the file name
  // stays. An ellipsis is added even when nothing is dropped ("C:\\Word.txt"). A leading separator
  // gives an empty first part, so the UNC path keeps only "\\". A path with no separator and the
  // empty path come back unchanged.
  const Case cases[] = {
      {"Word.txt", "Word.txt"},
      {"C:\\Games\\Words\\Word.txt", "C:\\...\\Word.txt"},
      {"C:\\Word.txt", "C:\\...\\Word.txt"},
      {"\\\\srv\\share\\dict\\Word.txt", "\\...\\Word.txt"},
      {"/home/user/dict/Word.txt", "/.../Word.txt"},
      {"dict/Word.txt", "dict/.../Word.txt"},
      {"./Word.txt", "./.../Word.txt"},
      {"", ""},
      {"/", "/.../"},
      {"Словари/русский/Word.txt"_cp1251, "Словари/.../Word.txt"_cp1251},
  };
  // Streaming the path names the failing case in the message.
  for (const auto& c : cases) EXPECT_EQ(AbbreviatePath(c.path), c.expected) << c.path;
}

TEST(SearchCaption, NamesTheWordAndTheDictionary) {
  EXPECT_EQ(
      SearchCaption("ПЕРПЕНДИКУЛЯРНОСТЬ"_cp1251, "Word.txt"),
      "Из слова ПЕРПЕНДИКУЛЯРНОСТЬ удалось составить (с помощью словаря Word.txt) следущие слова:"_cp1251);
  // An empty word leaves two spaces, and the dictionary path is shortened as AbbreviatePath
  // shortens it.
  EXPECT_EQ(SearchCaption("", "C:\\Games\\Words\\Word.txt"),
            "Из слова  удалось составить (с помощью словаря C:\\...\\Word.txt) следущие слова:"_cp1251);
}

TEST(TotalsText, WritesTheCountInDecimal) {
  EXPECT_EQ(TotalsText(0), "Всего найдено: 0 слов"_cp1251);
  EXPECT_EQ(TotalsText(21), "Всего найдено: 21 слов"_cp1251);
  EXPECT_EQ(TotalsText(-5), "Всего найдено: -5 слов"_cp1251);
  // 3000000000 does not fit a 32-bit int, so the count must be taken in a wider type without
  // narrowing.
  EXPECT_EQ(TotalsText(3'000'000'000), "Всего найдено: 3000000000 слов"_cp1251);
}

TEST(ElapsedText, WritesSecondsWithTheGivenSeparator) {
  struct Case {
    std::int64_t ms;
    char separator;
    std::string_view expected;
  };
  // Milliseconds become seconds with the fraction trimmed of trailing zeros: 1500 gives 1,5, 16
  // gives 0,016, 2000 gives 2 with no separator, and -16 keeps its sign although the whole part is
  // 0.
  const Case cases[] = {
      {0, ',', "Обработка заняла 0 сек."_cp1251},
      {1500, ',', "Обработка заняла 1,5 сек."_cp1251},
      {1500, '.', "Обработка заняла 1.5 сек."_cp1251},
      {16, ',', "Обработка заняла 0,016 сек."_cp1251},
      {16, '.', "Обработка заняла 0.016 сек."_cp1251},
      {2000, ',', "Обработка заняла 2 сек."_cp1251},
      {123456, ',', "Обработка заняла 123,456 сек."_cp1251},
      {-16, '.', "Обработка заняла -0.016 сек."_cp1251},
  };
  for (const auto& c : cases) EXPECT_EQ(ElapsedText(c.ms, c.separator), c.expected) << c.ms;
}

// The one-argument ElapsedText takes its separator from LocaleDecimalSeparator.
TEST(ElapsedText, FollowsTheCLocaleByDefault) {
  // The test process runs in the "C" locale unless it sets one.
  EXPECT_EQ(LocaleDecimalSeparator(), '.');
  EXPECT_EQ(ElapsedText(1500), "Обработка заняла 1.5 сек."_cp1251);
}
