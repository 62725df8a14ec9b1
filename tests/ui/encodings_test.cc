// The window lists the same words from the default dictionary in UTF-8 as
// from it in Windows-1251 (the same for a small list is in
// start_behaviour_test.cc, on every backend). Qt only: the default
// dictionary, made at set-up, is at hand on Linux.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <fstream>
#include <string>
#include <vector>

#include "base/cp1251.h"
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
