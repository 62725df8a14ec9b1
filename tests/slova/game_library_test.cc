// The saved games in a folder: saving, loading, the list, damaged files,
// and a save that fails on the way.
#include "slova/game_library.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "slova/os/files.h"
#include "slova_fixture.h"
#include "testing/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using slova::GameLibrary;
using slova::SavedGame;
using slova_test::Utf8;

SavedGame GameOf(std::string_view word, std::initializer_list<std::string_view> found = {}) {
  SavedGame game;
  game.word = word;
  for (const auto f : found) game.found.emplace_back(f);
  return game;
}

fs::path Utf8Path(std::string_view utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class GameLibraryTest : public ::testing::Test {
 protected:
  TempDir temp_;
  GameLibrary library_{temp_ / "slova"};  // made by the first save
};

TEST_F(GameLibraryTest, SavesAndLoadsGames) {
  EXPECT_TRUE(library_.List().games.empty());
  const SavedGame game = GameOf("ПЕРЕЛЁТ"_cp1251, {"ЛЕТ"_cp1251, "ПЛЕТ"_cp1251});
  const auto saved = library_.Save(game);
  ASSERT_FALSE(saved.error) << saved.error.message();
  EXPECT_FALSE(saved.damaged);
  // One file a game, named after its word.
  EXPECT_EQ(library_.FileOf(game.word), temp_ / "slova" / Utf8Path("ПЕРЕЛЁТ.json"));
  EXPECT_TRUE(fs::exists(library_.FileOf(game.word)));
  EXPECT_FALSE(fs::exists(slova::NewFileOf(library_.FileOf(game.word))));
  const auto loaded = library_.Load(game.word);
  EXPECT_FALSE(loaded.problem);
  ASSERT_TRUE(loaded.game);
  EXPECT_EQ(*loaded.game, game);
  // Saved again with more found: the same file, rewritten.
  SavedGame more = game;
  more.found.emplace_back("ТЕРЕП"_cp1251);
  ASSERT_FALSE(library_.Save(more).error);
  EXPECT_EQ(library_.Load(game.word).game, more);
  EXPECT_EQ(library_.List().games, std::vector<SavedGame>{more});
  // A game never saved is none, and no problem.
  const auto none = library_.Load("КОТ"_cp1251);
  EXPECT_FALSE(none.game);
  EXPECT_FALSE(none.problem);
  // Nor is a word that names no file of ours.
  EXPECT_TRUE(library_.Save(GameOf("../КОТ"_cp1251)).error);
}

TEST_F(GameLibraryTest, ListsTheGameSavedLastFirst) {
  const auto now = fs::file_time_type::clock::now();
  const std::pair<std::string_view, int> ages[] = {
      {"ПЕРЕЛЁТ"_cp1251, 30}, {"КОЛОБОК"_cp1251, 10}, {"ВЕРТОЛЁТ"_cp1251, 20}};
  for (const auto& [word, minutesAgo] : ages) {
    ASSERT_FALSE(library_.Save(GameOf(word)).error);
    fs::last_write_time(library_.FileOf(word), now - std::chrono::minutes(minutesAgo));
  }
  // What is none of ours stays out of the list, unread.
  temp_.Write("slova/notes.txt", "{}");
  temp_.Write("slova/settings.json", "{}");
  temp_.Write(Utf8Path("slova/КОТ.json.new"), "{");
  temp_.Write(Utf8Path("slova/ПЕС.json.damaged"), "{");
  const auto listing = library_.List();
  EXPECT_TRUE(listing.problems.empty());
  ASSERT_EQ(listing.games.size(), 3u);
  EXPECT_EQ(listing.games[0].word, "КОЛОБОК"_cp1251);
  EXPECT_EQ(listing.games[1].word, "ВЕРТОЛЁТ"_cp1251);
  EXPECT_EQ(listing.games[2].word, "ПЕРЕЛЁТ"_cp1251);
  // Saving makes a game the last one.
  ASSERT_FALSE(library_.Save(GameOf("ПЕРЕЛЁТ"_cp1251, {"ЛЕТ"_cp1251})).error);
  EXPECT_EQ(library_.List().games[0].word, "ПЕРЕЛЁТ"_cp1251);
}

TEST_F(GameLibraryTest, TwoGamesSavedWithinASecondAreListedLastFirst) {
  // Either word order: a list that fell back on the words would get one wrong.
  for (const auto& [first, second] :
       {std::pair{"КОЛОБОК"_cp1251, "ПЕРЕЛЁТ"_cp1251}, std::pair{"ПЕРЕЛЁТ"_cp1251, "КОЛОБОК"_cp1251}}) {
    ASSERT_FALSE(library_.Save(GameOf(first)).error);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // past the file system's clock tick
    ASSERT_FALSE(library_.Save(GameOf(second)).error);
    const auto listing = library_.List();
    ASSERT_EQ(listing.games.size(), 2u);
    EXPECT_EQ(listing.games[0].word, second) << Utf8(second) << " saved last";
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

TEST_F(GameLibraryTest, KeepsDamagedFilesAsideAndReportsThem) {
  ASSERT_FALSE(library_.Save(GameOf("ПЕРЕЛЁТ"_cp1251)).error);
  const std::string cut = R"({"word": "КОТ", "found": ["ТОК)";
  const fs::path file = library_.FileOf("КОТ"_cp1251);
  temp_.Write(file.lexically_relative(temp_.path()), cut);
  const auto listing = library_.List();
  ASSERT_EQ(listing.problems.size(), 1u);
  const auto& problem = listing.problems[0];
  EXPECT_EQ(problem.file, file);
  EXPECT_NE(Utf8(problem.damage).find("не JSON"), std::string::npos) << Utf8(problem.damage);
  EXPECT_FALSE(problem.error);
  fs::path aside = file;
  aside += ".damaged";
  EXPECT_EQ(problem.keptAs, aside);
  EXPECT_EQ(Contents(aside), cut);  // kept byte for byte
  EXPECT_EQ(listing.games.size(), 1u);
  // Reported once: the next list has no problem and no such game.
  EXPECT_TRUE(library_.List().problems.empty());
  EXPECT_FALSE(library_.Load("КОТ"_cp1251).game);

  // A new game of the word, damaged again: the first damaged file stays.
  ASSERT_FALSE(library_.Save(GameOf("КОТ"_cp1251)).error);
  temp_.Write(file.lexically_relative(temp_.path()), "[]");
  const auto loaded = library_.Load("КОТ"_cp1251);
  EXPECT_FALSE(loaded.game);
  ASSERT_TRUE(loaded.problem);
  fs::path second = file;
  second += ".damaged-2";
  EXPECT_EQ(loaded.problem->keptAs, second);
  EXPECT_EQ(Contents(second), "[]");
  EXPECT_EQ(Contents(aside), cut);
}

TEST_F(GameLibraryTest, NeverSavesOverADamagedFile) {
  const fs::path file = library_.FileOf("КОТ"_cp1251);
  fs::create_directories(file.parent_path());
  // The file of another word's game is no game of this one.
  const std::string other = slova::ToJson(GameOf("ПЕС"_cp1251, {"ЕС"_cp1251}));
  temp_.Write(file.lexically_relative(temp_.path()), other);
  const auto saved = library_.Save(GameOf("КОТ"_cp1251, {"ТОК"_cp1251}));
  ASSERT_FALSE(saved.error);
  ASSERT_TRUE(saved.damaged);
  EXPECT_NE(Utf8(saved.damaged->damage).find("другого слова"), std::string::npos);
  EXPECT_EQ(Contents(saved.damaged->keptAs), other);
  EXPECT_EQ(library_.Load("КОТ"_cp1251).game, GameOf("КОТ"_cp1251, {"ТОК"_cp1251}));

  // What cannot be read at all is not moved, and not saved over either.
  const fs::path folder = library_.FileOf("ПЕС"_cp1251);
  fs::create_directories(folder / "inside");
  const auto unreadable = library_.Load("ПЕС"_cp1251);
  ASSERT_TRUE(unreadable.problem);
  EXPECT_TRUE(unreadable.problem->error);
  EXPECT_TRUE(unreadable.problem->keptAs.empty());
  EXPECT_TRUE(library_.Save(GameOf("ПЕС"_cp1251)).error);
  EXPECT_TRUE(fs::exists(folder / "inside"));
}

TEST_F(GameLibraryTest, AFailedSaveLeavesTheGameAsItWas) {
  const SavedGame game = GameOf("КОТ"_cp1251, {"ТОК"_cp1251});
  ASSERT_FALSE(library_.Save(game).error);
  const fs::path file = library_.FileOf(game.word);
  // What a save stopped on the way leaves: part of the new file.
  temp_.Write(slova::NewFileOf(file).lexically_relative(temp_.path()), "{\"word\": \"КО");
  EXPECT_EQ(library_.Load(game.word).game, game);
  SavedGame more = game;
  more.found.emplace_back("КТО"_cp1251);
  ASSERT_FALSE(library_.Save(more).error);
  EXPECT_EQ(library_.Load(game.word).game, more);
  EXPECT_FALSE(fs::exists(slova::NewFileOf(file)));
  // The new file cannot be written (a folder stands in its place): the
  // save fails and the game stays as it was saved.
  fs::create_directory(slova::NewFileOf(file));
  SavedGame lost = more;
  lost.found.emplace_back("ОТК"_cp1251);
  EXPECT_TRUE(library_.Save(lost).error);
  EXPECT_EQ(library_.Load(game.word).game, more);
}

TEST(GameLibraryOfNoFolder, NeitherSavesNorLoadsInTheCurrentDirectory) {
  // What SavedGamesFolder() gives when the environment names no folder.
  TempDir temp;
  const fs::path previous = fs::current_path();
  fs::current_path(temp.path());
  const GameLibrary library{fs::path()};
  const SavedGame game = GameOf("ПЕРЕЛЁТ"_cp1251, {"ЛЕТ"_cp1251});
  EXPECT_TRUE(library.Save(game).error);
  EXPECT_TRUE(fs::is_empty(temp.path()));
  // A file of the same name that happens to lie here is no saved game.
  std::ofstream(Utf8Path("ПЕРЕЛЁТ.json"), std::ios::binary) << R"({"word": "ПЕРЕЛЁТ", "found": ["ЛЕТ"]})";
  EXPECT_FALSE(library.Load(game.word).game);
  EXPECT_TRUE(library.List().games.empty());
  fs::current_path(previous);
}

void SetEnvironment(const char* name, const fs::path& value) {
#ifdef _WIN32
  ::_wputenv_s(fs::path(name).c_str(), value.c_str());
#else
  ::setenv(name, value.c_str(), 1);
#endif
}

TEST(SavedGamesFolder, IsInTheUsersDataFolder) {
  TempDir temp;
#ifdef _WIN32
  SetEnvironment("APPDATA", temp.path());
  EXPECT_EQ(slova::SavedGamesFolder(), temp.path() / "sostav" / "slova");
  SetEnvironment("APPDATA", "");
  EXPECT_EQ(slova::SavedGamesFolder(), fs::path());
  EXPECT_NE(slova::NoSavedGamesFolderReason().find("APPDATA"), std::string::npos);
#else
  SetEnvironment("HOME", temp.path());
  SetEnvironment("XDG_DATA_HOME", temp / "data");
  EXPECT_EQ(slova::SavedGamesFolder(), temp / "data" / "sostav" / "slova");
  // A relative XDG_DATA_HOME is none.
  SetEnvironment("XDG_DATA_HOME", "data");
  EXPECT_EQ(slova::SavedGamesFolder(), temp / ".local" / "share" / "sostav" / "slova");
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(slova::SavedGamesFolder(), temp / ".local" / "share" / "sostav" / "slova");
  ::unsetenv("HOME");
  EXPECT_EQ(slova::SavedGamesFolder(), fs::path());
  // Why, naming what to set.
  const std::string_view reason = slova::NoSavedGamesFolderReason();
  EXPECT_NE(reason.find("XDG_DATA_HOME"), std::string::npos);
  EXPECT_NE(reason.find("ни HOME"_cp1251), std::string::npos);
#endif
}

}  // namespace
