// A game saved by a process killed at any moment: its file holds a whole
// game, the one before or the one being saved.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <thread>

#include "base/cp1251_literal.h"
#include "slova/game_library.h"
#include "slova_fixture.h"
#include "testing/temp_dir.h"

namespace {

TEST(GameLibrary, SurvivesAProcessKilledWhileSaving) {
  TempDir temp;
  const slova::GameLibrary library(temp / "slova");
  slova::SavedGame game;
  game.word = "ПЕРПЕНДИКУЛЯРНОСТЬ"_cp1251;
  // Long enough that a save takes a while: words of their number in letters.
  std::vector<std::string> found;
  for (int i = 0; i < 3000; ++i) found.push_back(std::to_string(i) + std::string("СЛОВО"_cp1251));
  for (int round = 0; round < 20; ++round) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // Saves the game again and again, one more word found each time.
      slova::SavedGame saving = game;
      for (const auto& word : found) {
        saving.found.push_back(word);
        if (library.Save(saving).error) ::_exit(1);
      }
      ::_exit(0);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(3 + 5 * round));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saves ended before the kill";
    const auto loaded = library.Load(game.word);
    if (!loaded.game && !loaded.problem) continue;  // killed before the first save
    ASSERT_FALSE(loaded.problem) << slova_test::Utf8(loaded.problem->damage);
    ASSERT_TRUE(loaded.game);
    const auto& saved = loaded.game->found;
    ASSERT_LE(saved.size(), found.size());
    EXPECT_TRUE(std::equal(saved.begin(), saved.end(), found.begin())) << "round " << round;
  }
}

}  // namespace
