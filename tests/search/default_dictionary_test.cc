// The dictionary sostav-cli reads when none is named: Word.txt here before
// the installed one.
#include "search/default_dictionary.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "testing/temp_dir.h"

namespace {

namespace fs = std::filesystem;

/// The path's name in UTF-8, as the programs hold names.
std::string Utf8(const fs::path& path) {
  const std::u8string name = path.u8string();
  return std::string(name.begin(), name.end());
}

class DefaultDictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir_ / "here");
    fs::create_directories(dir_ / "installed");
    installed_ = Utf8(dir_ / "installed" / "Word.txt");
    previous_ = fs::current_path();
    fs::current_path(dir_ / "here");
  }
  void TearDown() override { fs::current_path(previous_); }

  TempDir dir_;
  std::string installed_;
  fs::path previous_;
};

TEST_F(DefaultDictionaryTest, WordTxtHereComesFirst) {
  std::ofstream("Word.txt") << "КОТ\n";
  std::ofstream(installed_) << "ТОК\n";
  EXPECT_EQ(DefaultDictionary(installed_), "Word.txt");
}

TEST_F(DefaultDictionaryTest, InstalledOneWhenNoneHere) {
  std::ofstream(installed_) << "ТОК\n";
  EXPECT_EQ(DefaultDictionary(installed_), installed_);
}

TEST_F(DefaultDictionaryTest, InstalledOneInAFolderTheAnsiCodePageCannotSpell) {
  // As in "C:\Program Files\Составление слов" on a Windows whose code page is not Cyrillic.
  for (const auto* folder : {u8"Составление слов", u8"слова-日本"}) {
    const fs::path installed = dir_ / folder / "Word.txt";
    fs::create_directories(installed.parent_path());
    std::ofstream(installed) << "ТОК\n";
    EXPECT_EQ(DefaultDictionary(Utf8(installed)), Utf8(installed));
  }
}

TEST_F(DefaultDictionaryTest, WordTxtHereThatCannotBeReadIsStillChosen) {
  // A directory or a dangling link named Word.txt is the user's mistake to
  // be told about, not a reason to search another dictionary.
  std::ofstream(installed_) << "ТОК\n";
  for (const auto& makeBroken : {+[] { return fs::create_directory("Word.txt"); },
                                 +[] {
                                   // Windows lets only some users make symbolic links.
                                   std::error_code unsupported;
                                   fs::create_symlink("nowhere.txt", "Word.txt", unsupported);
                                   return !unsupported;
                                 }}) {
    if (!makeBroken()) continue;
    EXPECT_EQ(DefaultDictionary(installed_), "Word.txt");
    fs::remove("Word.txt");
  }
}

TEST_F(DefaultDictionaryTest, WordTxtWhenThereIsNoDictionaryAtAll) {
  EXPECT_EQ(DefaultDictionary(installed_), "Word.txt");
}

}  // namespace
