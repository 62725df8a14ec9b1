/*
 * Checks conversion between single-byte Windows-1251 strings and UTF-16, and the Qt wrappers built
 * on it. Each byte maps to one UTF-16 unit and back, Cyrillic converts both ways, and each
 * character the code page lacks becomes a single '?'.
 */
#include "platform/utf16.h"

#include <gtest/gtest.h>

#include <string>

#include "base/cp1251_literal.h"
#include "platform/qt/qt_text.h"

namespace {

using platform::FromUtf16;
using platform::ToUtf16;

TEST(Utf16, EveryByteRoundTrips) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
  const std::u16string text = ToUtf16(all);
  // 256 units for 256 bytes shows each byte becomes exactly one UTF-16 unit, none dropped or
  // merged.
  ASSERT_EQ(text.size(), 256u);
  EXPECT_EQ(FromUtf16(text), all);
}

TEST(Utf16, ConvertsRussianBothWays) {
  EXPECT_EQ(ToUtf16("Файл со словарём Ё №"_cp1251), u"Файл со словарём Ё №");
  EXPECT_EQ(FromUtf16(u"Файл со словарём Ё №"), "Файл со словарём Ё №"_cp1251);
}

TEST(Utf16, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  // One '?' per character, also for one outside the Basic Multilingual Plane
  // and for a lone surrogate.
  EXPECT_EQ(FromUtf16(u"ąĘ字😀Ж\r"), "????Ж\r"_cp1251);
  // 0xD83D is a high surrogate with no low one after it; it still yields a single '?'.
  EXPECT_EQ(FromUtf16(std::u16string{char16_t(0xD83D), u'A'}), "?A");
  EXPECT_EQ(platform::CodePoints(u"я😀"), U"я😀");
}

TEST(QtText, QStringsConvertThroughUtf16) {
  const QString unicode = QString::fromUtf8("Файл со словарём 😀");
  EXPECT_EQ(platform::ToQString("Файл со словарём"_cp1251), QString::fromUtf8("Файл со словарём"));
  // The emoji is a surrogate pair inside the QString yet comes out as one '?'.
  EXPECT_EQ(platform::FromQString(unicode), "Файл со словарём ?"_cp1251);
}

}  // namespace
