// The window of «Слова из слова»: the long word, the entry where the player
// types the words he finds, what became of each, the words found grouped by
// length with their counts and a bar, hints, giving up, and the saved games.
#pragma once

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/choices.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/memo.h"
#include "platform/menus.h"
#include "slova/game.h"
#include "slova/game_library.h"
#include "slova/game_start.h"
#include "slova/word_picker.h"

class TSlovaForm : public TForm {
 public:  // components
  TLabel* WordLabel;
  TEdit* WordEdit;  ///< the long word: Enter starts (or resumes) its game
  TButton* NewWordButton;
  TLabel* LongWord;
  TLabel* RulesLabel;
  TLabel* GuessLabel;
  TEdit* GuessEdit;  ///< the player's words: Enter checks, Esc clears
  TLabel* Verdict;
  TButton* HintButton;
  TButton* GiveUpButton;
  TLabel* HintLabel;
  TLabel* TotalLabel;
  TProgressBar* ProgressBar;
  TMemo* FoundList;
  TLabel* GamesLabel;
  TListBox* GamesList;  ///< the saved games, the one played last first: a choice opens it
  TMainMenu* MainMenu;
  TMenuItem* GameMenu;
  TMenuItem* NewWordCommand;
  TMenuItem* DictionaryCommand;
  TMenuItem* HintCommand;
  TMenuItem* GiveUpCommand;
  TMenuItem* ExitCommand;
  TMenuItem* RulesMenu;
  TOpenDialog* OpenDialog;

 public:  // handlers
  void FormCreate();
  void WordEditKeyPress(char& key);
  void GuessEditKeyPress(char& key);
  void NewWordClick();
  void HintClick();
  void GiveUpClick();
  void DictionaryClick();
  void GamesListClick();

 public:
  TSlovaForm();

  /// Starts or resumes the game of `typed` (Windows-1251, any case).
  void OpenWord(std::string_view typed);

  /// The rules of the games begun from now on.
  slova::Rules NewGameRules;

 private:
  /// Opens the dictionary at `path` (UTF-8); false after an error box.
  bool OpenDictionary(DictionaryScan& scan, const std::string& path);
  void Resume(const slova::SavedGame& saved);
  void Begin(slova::StartedGame started);
  void Save();
  void ReportProblem(const slova::FileProblem& problem);
  void ShowGame();
  void ShowGames();
  void ShowRules();

  std::string dictionary_;  // the path, UTF-8
  std::unique_ptr<slova::GameLibrary> library_;
  std::vector<std::string> listedWords_;  // the words of GamesList's lines
  std::optional<slova::Game> game_;
  std::string gameDictionary_;  // the dictionary the game was begun on
  std::unique_ptr<DictionaryScan> pickerScan_;
  std::unique_ptr<slova::WordPicker> picker_;
  std::mt19937 random_{std::random_device{}()};
};

extern TSlovaForm* SlovaForm;

/// The word whose game the window opens with (Windows-1251, any case), when
/// the command line names one: set before the form is made, so that no other
/// game is begun for it.
extern std::optional<std::string> SlovaStartWord;
