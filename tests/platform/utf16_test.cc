#include "platform/qt/qt_text.h"

#include <gtest/gtest.h>

#include <string>

#include "base/cp1251_literal.h"

namespace {

using platform::Cp1251Char;
using platform::FromQString;
using platform::ToQString;

TEST(QtText, EveryByteRoundTrips) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
  const QString text = ToQString(all);
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(FromQString(text), all);
}

TEST(QtText, ConvertsRussianBothWays) {
  const QString unicode = QString::fromUtf8("Файл со словарём Ё №");
  EXPECT_EQ(ToQString("Файл со словарём Ё №"_cp1251), unicode);
  EXPECT_EQ(FromQString(unicode), "Файл со словарём Ё №"_cp1251);
}

TEST(QtText, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  // One '?' per character, also for one outside the Basic Multilingual Plane.
  EXPECT_EQ(FromQString(QString::fromUtf8("ąĘ字😀Ж")), "????Ж"_cp1251);
  EXPECT_EQ(Cp1251Char(U'ą'), '?');
  EXPECT_EQ(Cp1251Char(U'Ж'), "Ж"_cp1251[0]);
  EXPECT_EQ(Cp1251Char(U'\r'), '\r');
}

TEST(QtText, LoneSurrogateBecomesQuestionMark) {
  QString text;
  text.append(QChar(0xD83D));
  text.append(u'A');
  EXPECT_EQ(FromQString(text), "?A");
}

}  // namespace
