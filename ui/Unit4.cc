/*
 * A window for the game «Слова из слова». It holds at most one game, in `game_`, together with the
 * dictionary path that game was begun on (`gameDictionary_`) and the path new games come from
 * (`dictionary_`). A game can start in three ways: `NewWordClick` draws a word from a `WordPicker`
 * kept on its own `DictionaryScan`; `OpenWord` loads the typed word's saved game from `library_`
 * or starts a new one for it; and `Resume` reopens a saved game's dictionary. All three end in
 * `Begin`. Each change to the game (start, accepted word, hint, giving up) is followed by `Save`,
 * which on success rebuilds the saved-games list through `ShowGames`. `FormCreate` creates
 * `library_`, so it must run before any handler that saves or lists games.
 */
#include "ui/Unit4.h"

#include <filesystem>
#include <initializer_list>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "platform/sysutils.h"
#include "search/default_dictionary.h"
#include "search/dictionary_scan.h"
#include "slova/os/files.h"
#include "slova/texts.h"
#include "ui/error_reasons.h"

TSlovaForm* SlovaForm = nullptr;
// `FormCreate` reads this once. When it holds a word, `OpenWord` runs before the last game is
// resumed or a new word is drawn.
std::optional<std::string> SlovaStartWord;

namespace {

// These are the characters that Enter and Esc deliver to the key-press handlers.
constexpr char kEnter = '\r';
constexpr char kEscape = 27;

std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const std::string_view part : parts) text += part;
  return text;
}

/// `utf8` as a full path, UTF-8: the saved games name their dictionary so,
/// to be resumed from any folder.
std::string AbsolutePath(const std::string& utf8) {
  // On failure, `std::filesystem::absolute` returns an empty path. The check below then keeps the
  // path as it was given, and the error is not reported.
  std::error_code ignored;
  // The bytes go through `u8string` in both directions, so the path stays UTF-8 whatever the
  // system's own path encoding is.
  const std::u8string path =
      std::filesystem::absolute(std::filesystem::path(std::u8string(utf8.begin(), utf8.end())), ignored)
          .u8string();
  return path.empty() ? utf8 : std::string(path.begin(), path.end());
}

void ShowError(std::string_view text) {
  Application->MessageBox(text, "Ошибка"_cp1251, TMsgButtons::Ok, TMsgIcon::Error);
}

}  // namespace

TSlovaForm::TSlovaForm() {
  SetCaption("Слова из слова"_cp1251);
  SetBounds(200, 100, 760, 560);

  WordLabel = new TLabel(this);
  WordLabel->SetBounds(8, 12, 60, 16);
  WordLabel->SetCaption("Слово"_cp1251);
  WordEdit = new TEdit(this);
  WordEdit->SetBounds(72, 8, 240, 24);
  WordEdit->SetCharCase(ecUpperCase);
  WordEdit->SetTextHint("своё слово и Enter"_cp1251);
  WordEdit->SetTabOrder(1);
  WordEdit->OnKeyPress = [this](char& key) { WordEditKeyPress(key); };
  NewWordButton = new TButton(this);
  NewWordButton->SetBounds(320, 6, 130, 28);
  NewWordButton->SetCaption("Новое слово"_cp1251);
  NewWordButton->SetTabOrder(2);
  NewWordButton->OnClick = [this] { NewWordClick(); };

  LongWord = new TLabel(this);
  LongWord->SetBounds(8, 44, 440, 20);
  RulesLabel = new TLabel(this);
  RulesLabel->SetBounds(8, 66, 440, 16);

  GuessLabel = new TLabel(this);
  GuessLabel->SetBounds(8, 96, 100, 16);
  GuessLabel->SetCaption("Ваше слово"_cp1251);
  GuessEdit = new TEdit(this);
  GuessEdit->SetBounds(112, 92, 200, 24);
  GuessEdit->SetCharCase(ecUpperCase);
  GuessEdit->SetTabOrder(0);
  GuessEdit->OnKeyPress = [this](char& key) { GuessEditKeyPress(key); };
  Verdict = new TLabel(this);
  Verdict->SetBounds(8, 124, 440, 16);

  HintButton = new TButton(this);
  HintButton->SetBounds(320, 90, 130, 28);
  HintButton->SetCaption("Подсказка"_cp1251);
  HintButton->SetTabOrder(3);
  HintButton->OnClick = [this] { HintClick(); };
  GiveUpButton = new TButton(this);
  GiveUpButton->SetBounds(460, 90, 130, 28);
  GiveUpButton->SetCaption("Сдаюсь"_cp1251);
  GiveUpButton->SetTabOrder(4);
  GiveUpButton->OnClick = [this] { GiveUpClick(); };
  HintLabel = new TLabel(this);
  HintLabel->SetBounds(8, 146, 440, 16);

  TotalLabel = new TLabel(this);
  TotalLabel->SetBounds(8, 172, 300, 16);
  ProgressBar = new TProgressBar(this);
  ProgressBar->SetBounds(8, 192, 440, 16);

  // A larger window gives the words found the room; the saved games keep
  // their width at the right edge.
  FoundList = new TMemo(this);
  FoundList->SetBounds(8, 216, 440, 290);
  FoundList->SetAnchors(akLeft | akTop | akRight | akBottom);
  FoundList->SetTabOrder(5);
  GamesLabel = new TLabel(this);
  GamesLabel->SetBounds(460, 172, 280, 16);
  GamesLabel->SetAnchors(akTop | akRight);
  GamesLabel->SetCaption("Сохранённые игры"_cp1251);
  GamesList = new TListBox(this);
  GamesList->SetBounds(460, 192, 280, 314);
  GamesList->SetAnchors(akTop | akRight | akBottom);
  GamesList->SetTabOrder(6);
  GamesList->OnClick = [this] { GamesListClick(); };

  MainMenu = new TMainMenu(this);
  GameMenu = new TMenuItem(MainMenu, "Игра"_cp1251);
  NewWordCommand = new TMenuItem(GameMenu, "Новое слово"_cp1251);
  NewWordCommand->OnClick = [this] { NewWordClick(); };
  DictionaryCommand = new TMenuItem(GameMenu, "Файл со словарём"_cp1251);
  DictionaryCommand->OnClick = [this] { DictionaryClick(); };
  HintCommand = new TMenuItem(GameMenu, "Подсказка"_cp1251);
  HintCommand->OnClick = [this] { HintClick(); };
  GiveUpCommand = new TMenuItem(GameMenu, "Сдаюсь"_cp1251);
  GiveUpCommand->OnClick = [this] { GiveUpClick(); };
  ExitCommand = new TMenuItem(GameMenu, "Выход"_cp1251);
  ExitCommand->OnClick = [this] { Close(); };
  RulesMenu = new TMenuItem(MainMenu, "Правила"_cp1251);
  // One menu item is added per minimum length, from `kShortestMinLength` to `kLongestMinLength`.
  // Each item captures its own `length`. The choice changes only `NewGameRules`, so the game on
  // the board keeps its rules.
  for (int length = slova::kShortestMinLength; length <= slova::kLongestMinLength; ++length) {
    // "не короче N букв": the genitive plural for every N from 2 to 5
    auto* command =
        new TMenuItem(RulesMenu, Joined({"Слова не короче "_cp1251, std::to_string(length), " букв"_cp1251}));
    command->OnClick = [this, length] {
      NewGameRules.minLength = length;
      ShowRules();
    };
  }
  // Two items are added, for Ё counted as Е and for Ё as a separate letter. Like the lengths, they
  // affect only the games begun afterwards.
  for (const bool yo : {true, false}) {
    auto* command =
        new TMenuItem(RulesMenu, yo ? "Ё и Е — одна буква"_cp1251 : "Ё и Е — разные буквы"_cp1251);
    command->OnClick = [this, yo] {
      NewGameRules.yoAsYe = yo;
      ShowRules();
    };
  }
  SetMenu(MainMenu);

  OpenDialog = new TOpenDialog(this);
  OpenDialog->SetFilter("*.txt");
  OpenDialog->SetDefaultExt("txt");
  OpenDialog->SetInitialDir(".");
  OpenDialog->SetFileName("*.txt");
  OpenDialog->SetOptions(OpenDialog->Options() | ofNoChangeDir | ofPathMustExist | ofFileMustExist);

  OnCreate = [this] { FormCreate(); };
}

void TSlovaForm::FormCreate() {
  // The default dictionary is made absolute at once, because the saved games record this path.
  dictionary_ = AbsolutePath(DefaultDictionary());
  library_ = std::make_unique<slova::GameLibrary>(slova::SavedGamesFolder());
  ShowRules();
  // The game the command line names; else the game played last goes on;
  // without one, a new word.
  slova::GameLibrary::Listing listing = library_->List();
  // Each unreadable saved game gets its own error box, and the others are still listed.
  for (const auto& problem : listing.problems) ReportProblem(problem);
  if (SlovaStartWord) OpenWord(*SlovaStartWord);
  // The first game in the listing is resumed only when the command-line word did not start a game.
  if (!game_ && !listing.games.empty()) Resume(listing.games.front());
  // `NewWordClick` is the last fallback. If it also fails, the window opens with no game, and the
  // handlers that need `game_` do nothing.
  if (!game_) NewWordClick();
  GuessEdit->SetFocus();
}

bool TSlovaForm::OpenDictionary(DictionaryScan& scan, const std::string& path) {
  // The error box names the path converted to Windows-1251 for display.
  if (scan.Open(path)) return true;
  ShowError(Joined({"Не удаётся открыть словарь "_cp1251, cp1251::FromUtf8(path), ": "_cp1251,
                    ErrorReason(scan.OpenError())}));
  return false;
}

void TSlovaForm::Resume(const slova::SavedGame& saved) {
  // A saved game with an empty dictionary field is resumed on the current dictionary.
  const std::string path = saved.dictionary.empty() ? dictionary_ : saved.dictionary;
  DictionaryScan scan;
  if (!OpenDictionary(scan, path)) return;
  // `gameDictionary_` is set only after the open succeeds and before `Begin`. `Begin`'s error
  // message names this path, and `Save` stores it with the game.
  gameDictionary_ = path;
  Begin(slova::ResumedGame(scan, saved));
}

void TSlovaForm::Begin(slova::StartedGame started) {
  // With no game, which `Begin`'s message ties to a dictionary read only partly, the previous
  // `game_` and its display are kept.
  if (!started.game) {
    ShowError(Joined({"Словарь "_cp1251, cp1251::FromUtf8(gameDictionary_), " прочитан не до конца: "_cp1251,
                      ErrorReason(started.scan.error)}));
    return;
  }
  game_ = std::move(started.game);
  Verdict->SetCaption("");
  HintLabel->SetCaption("");
  GuessEdit->SetText("");
  ShowGame();
  // `ShowGames` runs again so the selected line follows the new game.
  ShowGames();
}

void TSlovaForm::OpenWord(std::string_view typed) {
  // A word not written in Russian letters is refused in the verdict line, without an error box.
  const auto word = slova::GameWord(typed);
  if (!word) {
    Verdict->SetCaption("Слово для игры пишется русскими буквами"_cp1251);
    return;
  }
  // `Load` can report a damaged file. In that case a new game is begun for the word on the default
  // dictionary.
  slova::LoadedGame loaded = library_->Load(*word);
  if (loaded.problem) ReportProblem(*loaded.problem);
  if (loaded.game) {
    Resume(*loaded.game);
    Save();  // the game played last: the one resumed next time
    return;
  }
  DictionaryScan scan;
  if (!OpenDictionary(scan, dictionary_)) return;
  gameDictionary_ = dictionary_;
  Begin(slova::NewGame(scan, *word, NewGameRules));
  // `Save` stores whatever `game_` holds afterwards. If `Begin` refused the new game, that is
  // still the previous one.
  Save();
}

void TSlovaForm::WordEditKeyPress(char& key) {
  if (key != kEnter) return;
  // Setting the key to 0 swallows Enter, so the edit does not handle it.
  key = 0;
  OpenWord(WordEdit->Text());
  WordEdit->SetText("");
  GuessEdit->SetFocus();
}

void TSlovaForm::GuessEditKeyPress(char& key) {
  if (key == kEscape) {
    key = 0;
    GuessEdit->SetText("");
    return;
  }
  if (key != kEnter || !game_) return;
  key = 0;
  const slova::Verdict verdict = game_->Check(GuessEdit->Text());
  Verdict->SetCaption(slova::VerdictText(verdict, game_->word(), game_->rules()));
  // Only an accepted word clears the entry, saves and redraws. Any other verdict leaves the text
  // for the player to correct.
  if (verdict.kind != slova::Verdict::Kind::kTaken) return;  // the word stays, to be mended
  GuessEdit->SetText("");
  Save();
  ShowGame();
}

void TSlovaForm::NewWordClick() {
  // The picker is built on the first call and after `DictionaryClick` resets it. It is built on
  // `*pickerScan_`, so the two are reset and rebuilt together.
  if (!picker_ || pickerScan_ == nullptr) {
    pickerScan_ = std::make_unique<DictionaryScan>();
    if (!OpenDictionary(*pickerScan_, dictionary_)) {
      // After a failed open no picker is left, so the next click tries the file again.
      pickerScan_.reset();
      return;
    }
    picker_ = std::make_unique<slova::WordPicker>(*pickerScan_);
  }
  auto picked = picker_->Pick(NewGameRules, game_ ? game_->word() : std::string(), random_);
  if (!picked) {
    ShowError(Joined({"В словаре "_cp1251, cp1251::FromUtf8(dictionary_), " нет слова из "_cp1251,
                      std::to_string(slova::kShortestGameWord), "-", std::to_string(slova::kLongestGameWord),
                      " букв, из которого составляется хотя бы "_cp1251,
                      std::to_string(slova::kFewestAnswers), " слов"_cp1251}));
    return;
  }
  gameDictionary_ = dictionary_;
  // The answers found by the picker go straight into the game. The scan that found them goes along
  // to `Begin`.
  Begin({slova::Game(picked->word, NewGameRules, std::move(picked->answers.words)), picked->answers.scan});
  Save();
  GuessEdit->SetFocus();
}

void TSlovaForm::DictionaryClick() {
  if (!OpenDialog->Execute()) return;
  // New games come from it: a new word of it at once.
  dictionary_ = AbsolutePath(SystemFileName(OpenDialog->FileName()));
  // Both are dropped so that `NewWordClick` rebuilds the picker on the new file.
  picker_.reset();
  pickerScan_.reset();
  NewWordClick();
}

void TSlovaForm::GamesListClick() {
  const int index = GamesList->ItemIndex();
  if (index < 0 || static_cast<std::size_t>(index) >= listedWords_.size()) return;
  // The word is copied, not referenced. `OpenWord` ends in `ShowGames`, which clears
  // `listedWords_`.
  const std::string word = listedWords_[static_cast<std::size_t>(index)];
  // Choosing the game already on the board does nothing, so it is not reloaded.
  if (game_ && word == game_->word()) return;
  OpenWord(word);
  GuessEdit->SetFocus();
}

void TSlovaForm::HintClick() {
  if (!game_) return;
  // `TakeHint` gives nothing when no hint is left. The caption then says whether the player gave
  // up or every word was found.
  if (const auto hint = game_->TakeHint(random_)) {
    HintLabel->SetCaption(
        Joined({slova::HintText(*hint), " (подсказок: "_cp1251, std::to_string(game_->hints().size()), ")"}));
    Save();
  } else {
    HintLabel->SetCaption(game_->givenUp() ? "Игра окончена: вы сдались"_cp1251 : "Все слова найдены"_cp1251);
  }
  GuessEdit->SetFocus();
}

void TSlovaForm::GiveUpClick() {
  if (!game_ || game_->givenUp()) return;
  // Giving up ends the game, so it asks first. Anything but Yes leaves the game as it was.
  if (Application->MessageBox("Показать все слова и закончить игру?"_cp1251, "Сдаюсь"_cp1251,
                              TMsgButtons::YesNo) != TMsgResult::Yes)
    return;
  game_->GiveUp();
  Save();
  ShowGame();
}

void TSlovaForm::Save() {
  if (!game_) return;
  const slova::SaveResult result = library_->Save(slova::SavedFrom(*game_, gameDictionary_));
  if (result.damaged) ReportProblem(*result.damaged);
  if (result.error) {
    // An empty folder means there is no saved-games folder. The message then uses slova's own
    // reason instead of the error code's.
    const std::string reason = library_->folder().empty() ? std::string(slova::NoSavedGamesFolderReason())
                                                          : ErrorReason(result.error);
    ShowError(Joined({"Игра не сохранена: "_cp1251, reason}));
    return;
  }
  // The list is rebuilt only after a successful save, so it reflects the file just written.
  ShowGames();
}

void TSlovaForm::ReportProblem(const slova::FileProblem& problem) {
  ShowError(slova::FileProblemText(problem, ErrorReason(problem.error)));
}

void TSlovaForm::ShowGame() {
  if (!game_) return;
  LongWord->SetCaption(Joined({"Составьте слова из слова "_cp1251, game_->word()}));
  // The bar runs from 0 to the total number of answers; with 12 of 40 found, its maximum is 40 and
  // its position 12.
  const auto found = game_->found().size(), total = game_->answers().size();
  TotalLabel->SetCaption(slova::TotalText(found, total));
  ProgressBar->SetMax(static_cast<std::int64_t>(total));
  ProgressBar->SetPosition(static_cast<std::int64_t>(found));
  FoundList->Lines->Clear();
  for (const auto& group : game_->Groups()) {
    FoundList->Lines->Add(slova::GroupText(group));
    for (const auto& word : group.found) FoundList->Lines->Add(word);
    // The words not found are listed only after the player gives up, each marked «не найдено».
    if (!game_->givenUp()) continue;
    for (const auto& word : group.unfound) FoundList->Lines->Add(Joined({word, " — не найдено"_cp1251}));
  }
}

void TSlovaForm::ShowGames() {
  GamesList->Clear();
  listedWords_.clear();
  const slova::GameLibrary::Listing listing = library_->List();
  for (const auto& problem : listing.problems) ReportProblem(problem);
  for (const auto& saved : listing.games) {
    std::string line = Joined({saved.word, ": найдено "_cp1251, std::to_string(saved.found.size())});
    if (saved.givenUp) line += ", сдался"_cp1251;
    GamesList->AddItem(line);
    // The game on the board stands chosen.
    if (game_ && saved.word == game_->word()) GamesList->SetItemIndex(GamesList->Count() - 1);
    listedWords_.push_back(saved.word);
  }
}

void TSlovaForm::ShowRules() {
  RulesLabel->SetCaption(
      Joined({"Новые игры: слова не короче "_cp1251, std::to_string(NewGameRules.minLength), " букв"_cp1251,
              NewGameRules.yoAsYe ? ", Ё и Е — одна буква"_cp1251 : ", Ё и Е — разные буквы"_cp1251}));
}
