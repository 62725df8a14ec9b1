// The window of «5 букв» as a player meets it, written once against the
// window driver and run on every backend: guesses typed and marked give the
// words left and the next guess the engine gives for those clues; a click
// cycles a cell's mark, its colour and its sign; marks no word gives are
// refused in words; a new game starts over.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "guess/advice.h"
#include "guess/clue.h"
#include "testing/temp_dir.h"
#include "tests/ui/window_driver.h"
#include "ui/Unit5.h"

namespace {

namespace drive = window_driver;
using guess::Mark;

/// The game's words of the dictionary below, in its order: those of five
/// letters, СЁМГА as СЕМГА. After КОБРА:*---+ the words left are the six of
/// ?АЙКА: МАСЛО tells them apart best, ГАЙКА in hard mode.
std::vector<std::string> GameWords() {
  std::vector<std::string> words;
  for (const std::string_view word :
       {"КОБРА"_cp1251, "ГАЙКА"_cp1251, "ЛАЙКА"_cp1251, "МАЙКА"_cp1251, "ЗАЙКА"_cp1251, "ШАЙКА"_cp1251,
        "САЙКА"_cp1251, "МАСЛО"_cp1251, "СМОЛА"_cp1251, "ГЛЫБА"_cp1251, "ЗЛОБА"_cp1251, "ПАРУС"_cp1251,
        "ТАБАК"_cp1251, "АББАТ"_cp1251, "КАРТА"_cp1251, "СЕМГА"_cp1251})
    words.emplace_back(word);
  return words;
}

constexpr std::string_view kDictionary =
    "КОБРА\r\nГАЙКА\r\nКОТ\r\nЛАЙКА\r\nМАЙКА\r\nЗАЙКА\r\nШАЙКА\r\nПАРОХОД\r\nСАЙКА\r\nМАСЛО\r\n"
    "СМОЛА\r\nГЛЫБА\r\nЗЛОБА\r\nПАРУС\r\nТАБАК\r\nАББАТ\r\nКАРТА\r\nСЁМГА\r\nкобра\r\n"_cp1251;

int CellX(int column) { return TGuessForm::CellLeft(column) + TGuessForm::kCellSide / 2; }
int CellY(int row) { return TGuessForm::CellTop(row) + TGuessForm::kCellSide / 2; }

/// The number in "... в среднем X слова)", whatever the decimal separator.
double ExpectedShown(std::string caption) {
  const std::string before(std::string_view("в среднем "_cp1251));
  const auto at = caption.find(before);
  if (at == std::string::npos) return -1;
  std::string number = caption.substr(at + before.size());
  for (char& c : number) {
    if (c == ',') c = '.';
  }
  return std::strtod(number.c_str(), nullptr);
}

class GuessWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
  }
  void TearDown() override {
    delete GuessForm;
    GuessForm = nullptr;
    std::filesystem::current_path(previous_);
  }

  /// Opens the window on the dictionary, answering the boxes it shows.
  std::vector<drive::SeenBox> Open(std::string_view dictionary = kDictionary,
                                   std::vector<drive::Answer> answers = {}) {
    if (!dictionary.empty()) dir_.Write("Word.txt", dictionary);
    drive::DialogAnswers boxes(std::move(answers));
    Application->CreateForm(GuessForm);
    GuessForm->Show();
    drive::ProcessEvents();
    return boxes.Seen();
  }

  /// Types the guess into the row being typed, clicks each cell as often as
  /// its mark needs, and presses Enter.
  static void Play(const guess::Clue& clue) {
    const int row = GuessForm->Rows().TypedRow();
    drive::Type(GuessForm->Board, clue.guess);
    for (int column = 0; column < GuessBoard::kColumns; ++column) {
      for (int i = 0; i < static_cast<int>(clue.marks[static_cast<std::size_t>(column)]); ++i)
        drive::ClickAt(GuessForm->Board, CellX(column), CellY(row));
    }
    drive::Press(GuessForm->Board, drive::Key::Enter);
  }

  /// The window shows what the engine advises after `clues`.
  static void ExpectAdvice(const std::vector<guess::Clue>& clues, bool hard) {
    const guess::Advice advice = guess::Advise(GameWords(), {}, clues, hard);
    ASSERT_FALSE(advice.candidates.empty());
    EXPECT_EQ(GuessForm->LeftCount->Caption(),
              std::string("Осталось слов: "_cp1251) + std::to_string(advice.candidates.size()));
    EXPECT_EQ(drive::ListLines(GuessForm->WordsList), advice.candidates);
    const std::string& suggestion = GuessForm->Suggestion->Caption();
    if (advice.candidates.size() == 1) {
      EXPECT_EQ(suggestion, std::string("Ответ: "_cp1251) + advice.candidates.front())
          << cp1251::ToUtf8(suggestion);
      return;
    }
    EXPECT_EQ(suggestion.substr(0, suggestion.find(' ', 16)),
              std::string("Следующий ход: "_cp1251) + advice.guess)
        << cp1251::ToUtf8(suggestion);
    EXPECT_NEAR(ExpectedShown(suggestion), advice.expectedLeft, 0.005) << cp1251::ToUtf8(suggestion);
  }

  TempDir dir_;
  std::filesystem::path previous_;
};

/// A game against a hidden word: the marks of each guess are the game's.
struct GameCase {
  const char* name;
  std::string_view hidden;
  std::vector<std::string_view> guesses;
  bool hard;
  friend void PrintTo(const GameCase& game, std::ostream* out) { *out << game.name; }
};

class GuessWindowGames : public GuessWindowTest, public testing::WithParamInterface<GameCase> {};

TEST_P(GuessWindowGames, ShowTheEnginesAdviceAfterEachGuess) {
  const GameCase& game = GetParam();
  Open();
  if (game.hard) drive::Toggle(GuessForm->HardMode);
  std::vector<guess::Clue> clues;
  ExpectAdvice(clues, game.hard);
  for (const std::string_view typed : game.guesses) {
    const std::string word(typed);
    clues.push_back({word, guess::Decode(guess::MarksOf(word, game.hidden))});
    Play(clues.back());
    ASSERT_EQ(GuessForm->Rows().TypedRow(), static_cast<int>(clues.size()));
    EXPECT_EQ(GuessForm->Verdict->Caption(), "");
    ExpectAdvice(clues, game.hard);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Clues, GuessWindowGames,
    testing::Values(
        GameCase{"Shaika", "ШАЙКА"_cp1251, {"КОБРА"_cp1251, "МАСЛО"_cp1251, "ШАЙКА"_cp1251}, false},
        // А twice in the guesses and in the hidden word, Б twice in a guess.
        GameCase{"RepeatedLetters", "ТАБАК"_cp1251, {"КАРТА"_cp1251, "АББАТ"_cp1251}, false},
        // The next guesses agree with the marks so far.
        GameCase{"HardMode", "ШАЙКА"_cp1251, {"КОБРА"_cp1251, "ГАЙКА"_cp1251}, true}),
    [](const testing::TestParamInfo<GameCase>& info) { return info.param.name; });

TEST_F(GuessWindowTest, TypingFillsTheRowWithRussianCapitalsAndBackspaceTakesThemBack) {
  Open();
  drive::Type(GuessForm->Board, "кz1ём"_cp1251);
  EXPECT_EQ(GuessForm->Rows().Letters(0), "КЕМ"_cp1251);
  drive::Type(GuessForm->Board, "ГАХ"_cp1251);
  EXPECT_EQ(GuessForm->Rows().Letters(0), "КЕМГА"_cp1251);  // the sixth letter has no cell
  drive::Press(GuessForm->Board, drive::Key::Backspace);
  EXPECT_EQ(GuessForm->Rows().Letters(0), "КЕМГ"_cp1251);

  // Enter on a short row: said, and the row stays the one typed.
  drive::Press(GuessForm->Board, drive::Key::Enter);
  EXPECT_EQ(GuessForm->Verdict->Caption(), "Строка 1: в слове должно быть пять букв"_cp1251);
  EXPECT_EQ(GuessForm->Rows().TypedRow(), 0);

  // Backspace in the empty row after one entered types that row again, and
  // the advice forgets its clue.
  drive::Type(GuessForm->Board, "А"_cp1251);
  drive::ClickAt(GuessForm->Board, CellX(0), CellY(0));
  drive::ClickAt(GuessForm->Board, CellX(4), CellY(0));
  drive::Press(GuessForm->Board, drive::Key::Enter);
  ASSERT_EQ(GuessForm->Rows().TypedRow(), 1);
  EXPECT_EQ(GuessForm->Verdict->Caption(), "");
  ExpectAdvice({{std::string("КЕМГА"_cp1251),
                 {Mark::kElsewhere, Mark::kAbsent, Mark::kAbsent, Mark::kAbsent, Mark::kElsewhere}}},
               false);
  drive::Press(GuessForm->Board, drive::Key::Backspace);
  EXPECT_EQ(GuessForm->Rows().TypedRow(), 0);
  EXPECT_EQ(GuessForm->Rows().Letters(0), "КЕМГ"_cp1251);
  EXPECT_EQ(GuessForm->Rows().MarkAt(0, 0), Mark::kElsewhere);
  ExpectAdvice({}, false);
}

TEST_F(GuessWindowTest, AClickCyclesTheMarkItsColourAndItsSign) {
  Open();
  drive::Type(GuessForm->Board, "КОБРА"_cp1251);
  const int left = TGuessForm::CellLeft(1), top = TGuessForm::CellTop(0);
  const int right = left + TGuessForm::kCellSide;
  // The sign's corner, as its light pixels (the sign's white) show it.
  const auto sign = [&] {
    std::set<std::pair<int, int>> pixels;
    for (int x = right - 14; x < right - 2; ++x) {
      for (int y = top + 2; y < top + 18; ++y) {
        const TColor shown = drive::ShownColor(GuessForm->Board, x, y);
        const bool light = (shown & 0xFF) > 0xB0 && (shown >> 8 & 0xFF) > 0xB0 && (shown >> 16 & 0xFF) > 0xB0;
        if (light) pixels.insert({x, y});
      }
    }
    return pixels;
  };
  const auto color = [&] {
    return drive::ShownColor(GuessForm->Board, left + 4, top + TGuessForm::kCellSide - 5);
  };

  drive::ProcessEvents();
  EXPECT_EQ(color(), TGuessForm::kAbsentColor);
  const auto absent = sign();
  const std::pair<Mark, TColor> cycle[] = {{Mark::kElsewhere, TGuessForm::kElsewhereColor},
                                           {Mark::kPlace, TGuessForm::kPlaceColor},
                                           {Mark::kAbsent, TGuessForm::kAbsentColor}};
  std::vector<std::set<std::pair<int, int>>> signs;
  for (const auto& [mark, shown] : cycle) {
    drive::ClickAt(GuessForm->Board, CellX(1), CellY(0));
    drive::ProcessEvents();
    EXPECT_EQ(GuessForm->Rows().MarkAt(0, 1), mark);
    EXPECT_EQ(color(), shown);
    signs.push_back(sign());
  }
  EXPECT_FALSE(absent.empty());
  EXPECT_NE(signs[0], absent);
  EXPECT_NE(signs[1], absent);
  EXPECT_NE(signs[1], signs[0]);
  EXPECT_EQ(signs[2], absent);
  // The other cells kept theirs; a cell without a letter takes no mark.
  EXPECT_EQ(GuessForm->Rows().MarkAt(0, 0), Mark::kAbsent);
  drive::ClickAt(GuessForm->Board, CellX(1), CellY(1));
  EXPECT_EQ(GuessForm->Rows().MarkAt(1, 1), Mark::kAbsent);
}

TEST_F(GuessWindowTest, MarksNoWordGivesAreRefusedInWords) {
  Open();
  const std::string refused = std::string(
      "Строка 1: таких отметок не даёт ни одно слово (повторы буквы отмечаются слева направо)"_cp1251);
  // The first А absent, the second elsewhere: copies are marked from the left.
  drive::Type(GuessForm->Board, "АББАТ"_cp1251);
  drive::ClickAt(GuessForm->Board, CellX(3), CellY(0));
  drive::Press(GuessForm->Board, drive::Key::Enter);
  EXPECT_EQ(GuessForm->Verdict->Caption(), refused);
  EXPECT_EQ(GuessForm->Rows().TypedRow(), 0);
  ExpectAdvice({}, false);

  // Mended, the row is entered; marked so again, its clue is refused and the
  // advice gone until it is mended once more.
  drive::ClickAt(GuessForm->Board, CellX(0), CellY(0));
  drive::Press(GuessForm->Board, drive::Key::Enter);
  ASSERT_EQ(GuessForm->Rows().TypedRow(), 1);
  const std::vector<guess::Clue> mended{
      {std::string("АББАТ"_cp1251), {Mark::kElsewhere, Mark::kAbsent, Mark::kAbsent, Mark::kElsewhere}}};
  ExpectAdvice(mended, false);
  drive::ClickAt(GuessForm->Board, CellX(0), CellY(0));
  drive::ClickAt(GuessForm->Board, CellX(0), CellY(0));
  EXPECT_EQ(GuessForm->Verdict->Caption(), refused);
  EXPECT_EQ(GuessForm->LeftCount->Caption(), "");
  EXPECT_EQ(GuessForm->Suggestion->Caption(), "");
  EXPECT_EQ(GuessForm->WordsList->Count(), 0);
  drive::ClickAt(GuessForm->Board, CellX(0), CellY(0));
  EXPECT_EQ(GuessForm->Verdict->Caption(), "");
  ExpectAdvice(mended, false);

  // Marks some word gives but none of the list: no word left, said so.
  drive::Type(GuessForm->Board, "ЖЖЖЖЖ"_cp1251);
  for (int i = 0; i < 2; ++i) drive::ClickAt(GuessForm->Board, CellX(2), CellY(1));
  drive::Press(GuessForm->Board, drive::Key::Enter);
  EXPECT_EQ(GuessForm->LeftCount->Caption(), "Осталось слов: 0"_cp1251);
  EXPECT_EQ(GuessForm->Verdict->Caption(), "Ни одно слово списка не подходит под эти отметки"_cp1251);
  EXPECT_EQ(GuessForm->Suggestion->Caption(), "");
}

TEST_F(GuessWindowTest, ANewGameStartsOver) {
  Open();
  Play({std::string("КАТЕР"_cp1251), {Mark::kPlace}});
  drive::Type(GuessForm->Board, "КОБ"_cp1251);
  ASSERT_EQ(GuessForm->Rows().TypedRow(), 1);
  drive::Click(GuessForm->NewGame);
  EXPECT_EQ(GuessForm->Rows().TypedRow(), 0);
  for (int row = 0; row < GuessBoard::kRows; ++row) EXPECT_EQ(GuessForm->Rows().Letters(row), "");
  ExpectAdvice({}, false);
  // The board has the keys again.
  EXPECT_TRUE(drive::Focused(GuessForm->Board));
  drive::Type(GuessForm->Board, "ТАК"_cp1251);
  EXPECT_EQ(GuessForm->Rows().Letters(0), "ТАК"_cp1251);
}

TEST_F(GuessWindowTest, AMissingDictionaryIsReported) {
  const std::vector<drive::SeenBox> boxes = Open("", {TMsgResult::Ok});
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Ошибка"_cp1251);
  EXPECT_NE(boxes[0].text.find("Word.txt"), std::string::npos) << cp1251::ToUtf8(boxes[0].text);
  EXPECT_EQ(GuessForm->Verdict->Caption(), "Нет списка слов"_cp1251);
  drive::Type(GuessForm->Board, "КОБРА"_cp1251);
  drive::Press(GuessForm->Board, drive::Key::Enter);
  EXPECT_EQ(GuessForm->LeftCount->Caption(), "");
  EXPECT_EQ(GuessForm->WordsList->Count(), 0);
}

}  // namespace
