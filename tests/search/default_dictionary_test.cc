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

class DefaultDictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir_ / "here");
    fs::create_directories(dir_ / "installed");
    installed_ = (dir_ / "installed" / "Word.txt").string();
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
