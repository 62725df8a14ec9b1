// The window of «Слова из слова» as a player meets it, written once against
// the window driver and run on every backend: the game played last resumed,
// words typed and checked, a hint, giving up, a damaged saved game.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "slova/game_library.h"
#include "slova/os/files.h"
#include "testing/temp_dir.h"
#include "tests/ui/window_driver.h"
#include "ui/Unit4.h"

namespace {

namespace drive = window_driver;
namespace fs = std::filesystem;

/// The answers of ПЕРЕЛЁТ in this dictionary: ЛЕТ, ПЛЕТ, ТЕРЕП; no word
/// of it makes a game picked at random.
constexpr std::string_view kWords[] = {"ЛЕТ"_cp1251,  "ЛЁТ"_cp1251,   "ПЕРЕЛЁТ"_cp1251,
                                       "ПЛЕТ"_cp1251, "ТЕРЕП"_cp1251, "ТЕПЛО"_cp1251};

std::vector<std::string> Lines(std::initializer_list<std::string_view> lines) {
  return {lines.begin(), lines.end()};
}

class SlovaWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    fs::current_path(dir_.path());
    std::ofstream words("Word.txt", std::ios::binary);
    for (const auto word : kWords) words << word << "\r\n";
      // The saved games in the test's folder.
#ifdef _WIN32
    ::_wputenv_s(L"APPDATA", (dir_ / "data").c_str());
#else
    ::setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
#endif
    library_.emplace(slova::SavedGamesFolder());
  }
  void TearDown() override {
    delete SlovaForm;
    SlovaForm = nullptr;
    fs::current_path(previous_);
  }

  /// Opens the window, answering the boxes it shows on the way.
  std::vector<drive::SeenBox> Open(std::vector<drive::Answer> answers = {}) {
    drive::DialogAnswers boxes(std::move(answers));
    Application->CreateForm(SlovaForm);
    SlovaForm->Show();
    drive::ProcessEvents();
    return boxes.Seen();
  }

  /// Saves a game of `word` with `found`, as a window closed before did.
  void SaveGame(std::initializer_list<std::string_view> found, std::string_view word = "ПЕРЕЛЁТ"_cp1251) {
    slova::SavedGame game;
    game.word = word;
    for (const auto found_word : found) game.found.emplace_back(found_word);
    ASSERT_FALSE(library_->Save(game).error);
  }

  static void Enter(TEdit* edit, std::string_view text) {
    drive::Type(edit, text);
    drive::Press(edit, drive::Key::Enter);
  }

  TempDir dir_;
  fs::path previous_;
  std::optional<slova::GameLibrary> library_;
};

TEST_F(SlovaWindowTest, ResumesTheGamePlayedLastAndTakesTheWordsFound) {
  SaveGame({"ЛЕТ"_cp1251});
  EXPECT_TRUE(Open().empty());
  EXPECT_TRUE(drive::Focused(SlovaForm->GuessEdit));
  EXPECT_EQ(SlovaForm->LongWord->Caption(), "Составьте слова из слова ПЕРЕЛЁТ"_cp1251);
  EXPECT_EQ(SlovaForm->TotalLabel->Caption(), "Найдено 1 из 3 слов"_cp1251);
  EXPECT_EQ(drive::ListLines(SlovaForm->FoundList),
            Lines({"3 буквы: найдено 1 из 1"_cp1251, "ЛЕТ"_cp1251, "4 буквы: найдено 0 из 1"_cp1251,
                   "5 букв: найдено 0 из 1"_cp1251}));

  // A letter the word lacks: said, and the word stays to be mended.
  Enter(SlovaForm->GuessEdit, "лото"_cp1251);
  EXPECT_EQ(SlovaForm->Verdict->Caption(), "В слове ПЕРЕЛЁТ нет буквы «О»"_cp1251);
  EXPECT_EQ(SlovaForm->GuessEdit->Text(), "ЛОТО"_cp1251);
  // Esc clears it, and nothing else changes.
  drive::Press(SlovaForm->GuessEdit, drive::Key::Escape);
  EXPECT_EQ(SlovaForm->GuessEdit->Text(), "");
  EXPECT_EQ(SlovaForm->Verdict->Caption(), "В слове ПЕРЕЛЁТ нет буквы «О»"_cp1251);
  Enter(SlovaForm->GuessEdit, "плет"_cp1251);
  EXPECT_EQ(SlovaForm->Verdict->Caption(), "Есть: ПЛЕТ"_cp1251);
  EXPECT_EQ(SlovaForm->GuessEdit->Text(), "");
  EXPECT_EQ(SlovaForm->TotalLabel->Caption(), "Найдено 2 из 3 слов"_cp1251);
  EXPECT_EQ(SlovaForm->ProgressBar->Position(), 2);
  EXPECT_EQ(drive::ListLines(SlovaForm->FoundList)[3], "ПЛЕТ"_cp1251);
  // Saved at once, in the order found.
  const auto saved = library_->Load("ПЕРЕЛЁТ"_cp1251);
  ASSERT_TRUE(saved.game);
  EXPECT_EQ(saved.game->found,
            (std::vector<std::string>{std::string("ЛЕТ"_cp1251), std::string("ПЛЕТ"_cp1251)}));
  EXPECT_EQ(drive::ListLines(SlovaForm->GamesList), Lines({"ПЕРЕЛЁТ: найдено 2"_cp1251}));
}

// The word the command line names opens its game, and no other game is begun
// or saved on the way.
TEST_F(SlovaWindowTest, TheWordOfTheCommandLineIsTheOnlyGameBegun) {
  SlovaStartWord = "перелёт"_cp1251;
  const std::vector<drive::SeenBox> boxes = Open();
  SlovaStartWord.reset();
  EXPECT_TRUE(boxes.empty());
  const slova::GameLibrary::Listing listing = library_->List();
  ASSERT_EQ(listing.games.size(), 1u);
  EXPECT_EQ(listing.games.front().word, "ПЕРЕЛЁТ"_cp1251);
}

TEST_F(SlovaWindowTest, ChoosingASavedGameOpensIt) {
  SaveGame({}, "ТЕПЛО"_cp1251);
  SaveGame({"ЛЕТ"_cp1251});
  // ПЕРЕЛЁТ saved last, whatever the clock's grain.
  const auto now = fs::file_time_type::clock::now();
  fs::last_write_time(library_->FileOf("ТЕПЛО"_cp1251), now - std::chrono::hours(2));
  fs::last_write_time(library_->FileOf("ПЕРЕЛЁТ"_cp1251), now - std::chrono::hours(1));
  Open();
  EXPECT_EQ(drive::ListLines(SlovaForm->GamesList),
            Lines({"ПЕРЕЛЁТ: найдено 1"_cp1251, "ТЕПЛО: найдено 0"_cp1251}));
  EXPECT_EQ(SlovaForm->GamesList->ItemIndex(), 0);

  drive::Choose(SlovaForm->GamesList, 1);
  EXPECT_EQ(SlovaForm->LongWord->Caption(), "Составьте слова из слова ТЕПЛО"_cp1251);
  EXPECT_EQ(SlovaForm->TotalLabel->Caption(), "Найдено 0 из 2 слов"_cp1251);
  EXPECT_TRUE(drive::Focused(SlovaForm->GuessEdit));
  // Played last now: first, and chosen.
  EXPECT_EQ(drive::ListLines(SlovaForm->GamesList),
            Lines({"ТЕПЛО: найдено 0"_cp1251, "ПЕРЕЛЁТ: найдено 1"_cp1251}));
  EXPECT_EQ(SlovaForm->GamesList->ItemIndex(), 0);

  // Back to ПЕРЕЛЁТ with its word found.
  drive::Choose(SlovaForm->GamesList, 1);
  EXPECT_EQ(SlovaForm->LongWord->Caption(), "Составьте слова из слова ПЕРЕЛЁТ"_cp1251);
  EXPECT_EQ(SlovaForm->TotalLabel->Caption(), "Найдено 1 из 3 слов"_cp1251);
}

TEST_F(SlovaWindowTest, ASavedGameWhoseDictionaryIsGoneIsReportedAndTheGameOnTheBoardStays) {
  slova::SavedGame lost;
  lost.word = "ТЕПЛО"_cp1251;
  lost.dictionary = "gone.txt";
  ASSERT_FALSE(library_->Save(lost).error);
  fs::last_write_time(library_->FileOf("ТЕПЛО"_cp1251),
                      fs::file_time_type::clock::now() - std::chrono::hours(1));
  SaveGame({});
  Open();
  drive::DialogAnswers boxes({TMsgResult::Ok});
  drive::Choose(SlovaForm->GamesList, 1);
  ASSERT_EQ(boxes.Seen().size(), 1u);
  EXPECT_NE(boxes.Seen()[0].text.find("gone.txt"), std::string::npos) << cp1251::ToUtf8(boxes.Seen()[0].text);
  EXPECT_EQ(SlovaForm->LongWord->Caption(), "Составьте слова из слова ПЕРЕЛЁТ"_cp1251);
  EXPECT_EQ(SlovaForm->GamesList->ItemIndex(), 0);
}

TEST_F(SlovaWindowTest, TheListsFollowTheWindowsSize) {
  SaveGame({});
  Open();
  const drive::Bounds found = drive::ShownBounds(SlovaForm->FoundList);
  const drive::Bounds games = drive::ShownBounds(SlovaForm->GamesList);
  const drive::Bounds label = drive::ShownBounds(SlovaForm->GamesLabel);
  const drive::Bounds entry = drive::ShownBounds(SlovaForm->GuessEdit);
  drive::ResizeBy(SlovaForm, 100, 60);
  // The words found take the room; the saved games keep their width at the right.
  EXPECT_EQ(drive::ShownBounds(SlovaForm->FoundList),
            (drive::Bounds{found.left, found.top, found.width + 100, found.height + 60}));
  EXPECT_EQ(drive::ShownBounds(SlovaForm->GamesList),
            (drive::Bounds{games.left + 100, games.top, games.width, games.height + 60}));
  EXPECT_EQ(drive::ShownBounds(SlovaForm->GamesLabel),
            (drive::Bounds{label.left + 100, label.top, label.width, label.height}));
  EXPECT_EQ(drive::ShownBounds(SlovaForm->GuessEdit), entry);
  // Back to the size laid out: back to the layout.
  drive::ResizeBy(SlovaForm, -100, -60);
  EXPECT_EQ(drive::ShownBounds(SlovaForm->FoundList), found);
  EXPECT_EQ(drive::ShownBounds(SlovaForm->GamesList), games);
}

TEST_F(SlovaWindowTest, HintsAndGivingUpAreSavedAndShown) {
  SaveGame({});
  Open();
  drive::Click(SlovaForm->HintButton);
  const std::string hint = SlovaForm->HintLabel->Caption();
  EXPECT_NE(hint.find("(подсказок: 1)"_cp1251), std::string::npos) << cp1251::ToUtf8(hint);
  {
    drive::DialogAnswers answers({TMsgResult::Yes});
    drive::Click(SlovaForm->GiveUpButton);
    EXPECT_EQ(answers.Seen().size(), 1u);
  }
  EXPECT_EQ(
      drive::ListLines(SlovaForm->FoundList),
      Lines({"3 буквы: найдено 0 из 1"_cp1251, "ЛЕТ — не найдено"_cp1251, "4 буквы: найдено 0 из 1"_cp1251,
             "ПЛЕТ — не найдено"_cp1251, "5 букв: найдено 0 из 1"_cp1251, "ТЕРЕП — не найдено"_cp1251}));
  Enter(SlovaForm->GuessEdit, "ЛЕТ"_cp1251);
  EXPECT_EQ(SlovaForm->Verdict->Caption(), "Игра окончена: вы сдались"_cp1251);
  drive::Click(SlovaForm->HintButton);
  EXPECT_EQ(SlovaForm->HintLabel->Caption(), "Игра окончена: вы сдались"_cp1251);
  const auto saved = library_->Load("ПЕРЕЛЁТ"_cp1251);
  ASSERT_TRUE(saved.game);
  EXPECT_TRUE(saved.game->givenUp);
  EXPECT_EQ(saved.game->hints.size(), 1u);
}

TEST_F(SlovaWindowTest, ReportsADamagedSavedGameAndKeepsItAside) {
  const fs::path file = library_->FileOf("ПЕРЕЛЁТ"_cp1251);
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << R"({"word": "ПЕРЕЛЁТ", "found": ["ЛЕ)";
  // The damaged file, then no game to resume and no word to pick.
  const auto seen = Open({TMsgResult::Ok, TMsgResult::Ok});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NE(seen[0].text.find("повреждён"_cp1251), std::string::npos) << cp1251::ToUtf8(seen[0].text);
  fs::path aside = file;
  aside += ".damaged";
  EXPECT_TRUE(fs::exists(aside));
  // The player's own word starts a new game beside it.
  Enter(SlovaForm->WordEdit, "перелёт"_cp1251);
  EXPECT_EQ(SlovaForm->LongWord->Caption(), "Составьте слова из слова ПЕРЕЛЁТ"_cp1251);
  EXPECT_TRUE(drive::Focused(SlovaForm->GuessEdit));
  EXPECT_TRUE(library_->Load("ПЕРЕЛЁТ"_cp1251).game);
  std::ifstream kept(aside, std::ios::binary);
  std::stringstream bytes;
  bytes << kept.rdbuf();
  EXPECT_EQ(bytes.str(), R"({"word": "ПЕРЕЛЁТ", "found": ["ЛЕ)");
}

TEST_F(SlovaWindowTest, SaysWhyAGameCannotBeSavedWhenNoFolderIsNamed) {
#ifdef _WIN32
  ::_wputenv_s(L"APPDATA", L"");
  const std::string_view variable = "APPDATA";
#else
  ::unsetenv("XDG_DATA_HOME");
  ::unsetenv("HOME");
  const std::string_view variable = "XDG_DATA_HOME";
#endif
  Open({TMsgResult::Ok});  // no word to pick
  drive::DialogAnswers boxes({TMsgResult::Ok});
  Enter(SlovaForm->WordEdit, "перелёт"_cp1251);
  ASSERT_EQ(boxes.Seen().size(), 1u);
  const std::string& text = boxes.Seen()[0].text;
  EXPECT_EQ(text.rfind("Игра не сохранена: "_cp1251, 0), 0u) << cp1251::ToUtf8(text);
  EXPECT_NE(text.find(variable), std::string::npos) << cp1251::ToUtf8(text);
  // The game is played all the same.
  EXPECT_EQ(SlovaForm->LongWord->Caption(), "Составьте слова из слова ПЕРЕЛЁТ"_cp1251);
}

TEST_F(SlovaWindowTest, AnotherDictionaryGivesANewWordOfIt) {
  SaveGame({});
  Open();
  // АБВГДЕЖЗИ and forty words of three of its letters: a game to pick.
  const std::string letters(std::string_view("АБВГДЕЖЗИ"_cp1251));
  std::ofstream other("other.txt", std::ios::binary);
  other << letters << "\r\n";
  int words = 0;
  for (char a : letters)
    for (char b : letters)
      for (char c : letters)
        if (a != b && b != c && a != c && words++ < 40) other << a << b << c << "\r\n";
  other.close();
  {
    drive::DialogAnswers answers({drive::Answer::OpenFile("other.txt")});
    drive::Choose(SlovaForm->DictionaryCommand);
    EXPECT_EQ(answers.Seen().size(), 1u);
  }
  EXPECT_EQ(SlovaForm->LongWord->Caption(), "Составьте слова из слова АБВГДЕЖЗИ"_cp1251);
  EXPECT_EQ(SlovaForm->TotalLabel->Caption(), "Найдено 0 из 40 слов"_cp1251);
  const auto saved = library_->Load("АБВГДЕЖЗИ"_cp1251);
  ASSERT_TRUE(saved.game);
  EXPECT_EQ(fs::path(std::u8string(saved.game->dictionary.begin(), saved.game->dictionary.end())),
            fs::absolute("other.txt"));
  // The game before stays in the list, after the new one.
  EXPECT_EQ(drive::ListLines(SlovaForm->GamesList).size(), 2u);
}

}  // namespace
