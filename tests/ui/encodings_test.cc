// The window lists the same words from a dictionary in UTF-8 as from the
// same list in Windows-1251.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <fstream>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "search/report_texts.h"
#include "testing/dictionaries.h"
#include "tests/ui/ui_test.h"

namespace {

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class EncodingsTest : public UiTest {
 protected:
  /// Searches `dictionary` for the word in the entry; returns the list.
  static std::vector<std::string> Search(const std::string& dictionary) {
    MainForm->DictionaryFile = dictionary;
    QTest::keyClick(qt::Edit(MainForm->Edit1), Qt::Key_Return);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < MainForm->OutPutWindow->Lines->Count(); ++i) {
      lines.push_back(MainForm->OutPutWindow->Lines->Strings(i));
    }
    return lines;
  }
};

TEST_F(EncodingsTest, SameListInBothEncodingsGivesTheSameWords) {
  const std::string inCp1251{"КОТ\r\nЁЖ\r\nПЕРЕЦ\r\nДУРЬ ТОК\tПЕНСНЕ\r\nКОТ\r\nЁЛКА\r\nПАПА\r\nРОТ"_cp1251};
  WriteBytes("cp1251.txt", inCp1251);
  WriteBytes("utf8.txt", cp1251::ToUtf8(inCp1251));
  WriteBytes("utf8-bom.txt", "\xEF\xBB\xBF" + cp1251::ToUtf8(inCp1251));
  for (const char* word : {"перпендикулярность", "ёжик рот", "ёлка"}) {
    qt::Edit(MainForm->Edit1)->setText(QString::fromUtf8(word));
    const auto expected = Search("cp1251.txt");
    EXPECT_FALSE(expected.empty()) << word;
    EXPECT_EQ(Search("utf8.txt"), expected) << word;
    EXPECT_EQ(Search("utf8-bom.txt"), expected) << word;
    EXPECT_EQ(MainForm->TotalWords->Caption(), TotalsText(static_cast<std::int64_t>(expected.size())));
  }
}

TEST_F(EncodingsTest, DefaultDictionaryInUtf8GivesTheSameWords) {
  if (!QFileInfo::exists(QStringLiteral("/usr/share/hunspell/ru_RU.dic"))) {
    GTEST_SKIP()
        << "the default dictionary is made from hunspell-ru, which is not installed (scripts/setup.sh)";
  }
  const std::string inCp1251 = testing_dictionaries::Read("Word.txt");
  ASSERT_FALSE(inCp1251.empty()) << "cannot read Word.txt in SOSTAV_DICTIONARY_DIR";
  WriteBytes("Word.txt", inCp1251);
  WriteBytes("Word-utf8.txt", cp1251::ToUtf8(inCp1251));
  qt::Edit(MainForm->Edit1)->setText(QString::fromUtf8("ПЕРПЕНДИКУЛЯРНОСТЬ"));
  const auto expected = Search("Word.txt");
  EXPECT_GT(expected.size(), 1000u);
  EXPECT_EQ(Search("Word-utf8.txt"), expected);
}

}  // namespace
