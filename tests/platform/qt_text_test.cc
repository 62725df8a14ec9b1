/*
 * Tests how ToQString, FromQString and AnsiChar map between the program's single-byte strings and
 * QString. Every byte value must survive a round trip, Russian text must convert both ways, and
 * any character with no byte in the code page must become one '?'. That includes a character
 * outside the Basic Multilingual Plane and a lone surrogate.
 */
#include "platform/qt/qt_text.h"

#include <gtest/gtest.h>

#include <string>

#include "base/ansi.h"

namespace {

using platform::AnsiChar;
using platform::FromQString;
using platform::ToQString;

TEST(QtText, EveryByteRoundTrips) {
  std::string all;
  // All 256 byte values go in, so each must become exactly one QChar and come back unchanged.
  for (int byte = 0; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
  const QString text = ToQString(all);
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(FromQString(text), all);
}

TEST(QtText, ConvertsRussianBothWays) {
  const QString unicode = QString::fromUtf8("Файл со словарём Ё №");
  EXPECT_EQ(ToQString("Файл со словарём Ё №"_ansi), unicode);
  EXPECT_EQ(FromQString(unicode), "Файл со словарём Ё №"_ansi);
}

TEST(QtText, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  // One '?' per character, also for one outside the Basic Multilingual Plane.
  EXPECT_EQ(FromQString(QString::fromUtf8("ąĘ字😀Ж")), "????Ж"_ansi);
  EXPECT_EQ(AnsiChar(U'ą'), '?');
  EXPECT_EQ(AnsiChar(U'Ж'), "Ж"_ansi[0]);
  EXPECT_EQ(AnsiChar(U'\r'), '\r');
}

TEST(QtText, LoneSurrogateBecomesQuestionMark) {
  QString text;
  // A high surrogate with no low surrogate after it, followed by 'A', becomes '?' and leaves the
  // 'A' as it is.
  text.append(QChar(0xD83D));
  text.append(u'A');
  EXPECT_EQ(FromQString(text), "?A");
}

}  // namespace
