/*
 * A helper for a five-letter word-guessing game. The board is painted from `board_` (a
 * `GuessBoard`): keys type and erase letters and Enter commits a row, while clicks cycle the mark
 * of a letter. `words_` is read once in `FormCreate`. Whenever the entered rows or their marks
 * change, `ShowAdvice` passes `board_.Clues()` and the hard-mode box to `guess::Advise` and shows
 * the words left, their count and a next guess with the expected number of words it leaves.
 * `wordsRead_` stays false when the list could not be fully read, and `ShowAdvice` then shows
 * nothing. Painting and hit-testing share `kBoardMargin`, `kCellSide` and `kCellGap`, so cells and
 * clicks line up.
 */
#include "ui/Unit5.h"

#include <charconv>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "guess/advice.h"
#include "guess/word_list.h"
#include "search/byte_reader.h"
#include "search/default_dictionary.h"
#include "search/dictionary_scan.h"
#include "search/report_texts.h"
#include "ui/error_reasons.h"

TGuessForm* GuessForm = nullptr;

namespace {

constexpr TColor kWhite = 0x00FFFFFF, kEmptyFrame = 0x00C8C8C8, kTypedFrame = 0x00404040;

/// The sign of a mark on its cell, as sostav-guess writes the marks, so
/// that the colour is not the only cue.
std::string_view SignOf(guess::Mark mark) {
  // Each mark has its own sign. The final return covers a value outside the three named marks.
  switch (mark) {
    case guess::Mark::kAbsent:
      return "–"_cp1251;
    case guess::Mark::kElsewhere:
      return "*";
    case guess::Mark::kPlace:
      return "+";
  }
  return "";
}

TColor ColorOf(guess::Mark mark) {
  // A place mark takes the place colour, an elsewhere mark the elsewhere colour, and every other
  // mark the absent colour.
  return mark == guess::Mark::kPlace       ? TGuessForm::kPlaceColor
         : mark == guess::Mark::kElsewhere ? TGuessForm::kElsewhereColor
                                           : TGuessForm::kAbsentColor;
}

constexpr std::string_view kNoWordGives =
    "таких отметок не даёт ни одно слово (повторы буквы отмечаются слева направо)"_cp1251;

std::string RowFault(int row, std::string_view fault) {
  std::string text;
  text += "Строка "_cp1251;
  // Rows are counted from 1 in messages, so row index 0 reads as «Строка 1».
  text += std::to_string(row + 1) + ": ";
  text += fault;
  return text;
}

/// Two decimals with the user's decimal separator.
std::string Decimal(double value) {
  char text[32];
  // The value gets fixed notation with two decimals, for example 3.14159 → "3.14". Each '.' is
  // then replaced by the locale separator, for example giving "3,14".
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2).ptr;
  std::string shown(text, end);
  for (char& c : shown) {
    if (c == '.') c = LocaleDecimalSeparator();
  }
  return shown;
}

}  // namespace

TGuessForm::TGuessForm() {
  SetCaption("5 букв — подсказки"_cp1251);
  SetBounds(300, 150, 640, 430);

  // The cells with their gaps between, and a margin all round.
  constexpr int edges = 2 * kBoardMargin - kCellGap;
  Board = new TPaintBox(this);
  Board->SetBounds(8, 8, edges + GuessBoard::kColumns * (kCellSide + kCellGap),
                   edges + GuessBoard::kRows * (kCellSide + kCellGap));
  Board->SetTabOrder(0);
  Board->OnPaint = [this](TCanvas& canvas) { BoardPaint(canvas); };
  Board->OnMouseDown = [this](int x, int y) { BoardMouseDown(x, y); };
  Board->OnKeyDown = [this](TKey key) { BoardKeyDown(key); };
  Board->OnKeyPress = [this](char key) { BoardKeyPress(key); };

  const int right = Board->Left() + Board->Width() + 16;
  // The right-hand column runs from 16 pixels past the board to an 8-pixel margin at the window's
  // right edge.
  const int rightWidth = 640 - 8 - 8 - right;
  Legend = new TLabel(this);
  Legend->SetBounds(right, 8, rightWidth, 48);
  Legend->SetWordWrap(true);
  Legend->SetCaption(
      "Наберите слово и нажмите Enter. Щелчок по букве меняет её отметку: "
      "– нет в слове, * есть в другом месте, + на своём месте."_cp1251);

  Suggestion = new TLabel(this);
  Suggestion->SetBounds(right, 64, rightWidth, 32);
  Suggestion->SetWordWrap(true);
  LeftCount = new TLabel(this);
  LeftCount->SetBounds(right, 100, rightWidth, 16);
  WordsList = new TListBox(this);
  WordsList->SetBounds(right, 120, rightWidth, 264);
  WordsList->SetAnchors(akLeft | akTop | akRight | akBottom);
  WordsList->SetTabOrder(3);

  const int below = Board->Top() + Board->Height() + 8;
  Verdict = new TLabel(this);
  Verdict->SetBounds(8, below, Board->Width(), 32);
  Verdict->SetWordWrap(true);
  HardMode = new TCheckBox(this);
  HardMode->SetBounds(8, below + 36, 150, 24);
  HardMode->SetCaption("Трудный режим"_cp1251);
  HardMode->SetTabOrder(1);
  HardMode->OnClick = [this] { HardModeClick(); };
  NewGame = new TButton(this);
  NewGame->SetBounds(Board->Left() + Board->Width() - 110, below + 34, 110, 28);
  NewGame->SetCaption("Новая игра"_cp1251);
  NewGame->SetTabOrder(2);
  NewGame->OnClick = [this] { NewGameClick(); };

  OnCreate = [this] { FormCreate(); };
}

void TGuessForm::FormCreate() {
  DictionaryPath = DefaultDictionary();
  // Only a regular file, as the other windows: a pipe or a device could keep
  // the window waiting for ever.
  const std::string shownName = cp1251::FromUtf8(DictionaryPath);
  std::error_code error;
  DictionaryScan dictionary;
  if (!dictionary.Open(OpenFileReader(DictionaryPath, error, FileKinds::RegularFilesOnly))) {
    Verdict->SetCaption("Нет списка слов"_cp1251);
    Application->MessageBox(FileError("Не удалось открыть файл со словами "_cp1251, shownName, error),
                            "Ошибка"_cp1251, TMsgButtons::Ok, TMsgIcon::Error);
    return;
  }
  guess::WordList list = guess::ReadWordList(dictionary, false);
  // A partly read list leaves `wordsRead_` false, so no advice is ever given from it.
  if (!list.scan.Complete()) {
    // The words of part of the list would pass for all of them.
    Verdict->SetCaption("Нет списка слов"_cp1251);
    Application->MessageBox(
        FileError("Не удалось дочитать файл со словами "_cp1251, shownName, list.scan.error), "Ошибка"_cp1251,
        TMsgButtons::Ok, TMsgIcon::Error);
    return;
  }
  words_ = std::move(list.words);
  wordsRead_ = true;
  ShowAdvice();
}

void TGuessForm::BoardPaint(TCanvas& canvas) {
  canvas.SetBrushColor(kWhite);
  canvas.FillRect(0, 0, Board->Width(), Board->Height());
  for (int row = 0; row < GuessBoard::kRows; ++row) {
    const std::string& letters = board_.Letters(row);
    for (int column = 0; column < GuessBoard::kColumns; ++column) {
      const int left = CellLeft(column), top = CellTop(row);
      const int right = left + kCellSide, bottom = top + kCellSide;
      // Cells past the letters typed on a row get only their frame. A row holds one Windows-1251
      // byte per letter.
      if (static_cast<std::size_t>(column) < letters.size()) {
        const guess::Mark mark = board_.MarkAt(row, column);
        canvas.SetBrushColor(ColorOf(mark));
        canvas.FillRect(left, top, right, bottom);
        const std::string_view letter(&letters[static_cast<std::size_t>(column)], 1);
        const std::string_view sign = SignOf(mark);
        canvas.SetFontColor(kWhite);
        canvas.TextOut(left + (kCellSide - canvas.TextWidth(letter)) / 2,
                       top + (kCellSide - canvas.TextHeight(letter)) / 2, letter);
        // The sign sits in the top-right corner, 3 pixels from the right edge, with the letter's
        // white font.
        canvas.TextOut(right - canvas.TextWidth(sign) - 3, top + 1, sign);
      }
      // The row now being typed gets the darker frame.
      canvas.SetPenColor(row == board_.TypedRow() ? kTypedFrame : kEmptyFrame);
      canvas.FrameRect(left, top, right, bottom);
    }
  }
}

void TGuessForm::BoardMouseDown(int x, int y) {
  const int step = kCellSide + kCellGap;
  // After the margin is subtracted, the position is divided by the step. A remainder of at least
  // `kCellSide` means the click landed in a gap. The explicit test against the margin is needed
  // because division truncates toward zero: x = margin − 1 would otherwise give column 0.
  const int column = (x - kBoardMargin) / step, row = (y - kBoardMargin) / step;
  if (x < kBoardMargin || y < kBoardMargin || column >= GuessBoard::kColumns || row >= GuessBoard::kRows ||
      (x - kBoardMargin) % step >= kCellSide || (y - kBoardMargin) % step >= kCellSide)
    return;
  // When `CycleMark` changes nothing, the board is not repainted and the advice is not redone.
  if (!board_.CycleMark(row, column)) return;
  Board->Invalidate();
  // A row entered is a clue: the advice follows its marks.
  if (row < board_.TypedRow()) ShowAdvice();
}

void TGuessForm::BoardKeyDown(TKey key) {
  // The typed row is saved before `Erase` or `Enter`, to see afterwards whether either moved it.
  const int typed = board_.TypedRow();
  if (key == keyBack) {
    if (!board_.Erase()) return;
  } else if (key == keyReturn) {
    switch (board_.Enter()) {
      case GuessBoard::EnterFault::kNone:
        break;
      case GuessBoard::EnterFault::kShort:
        Verdict->SetCaption(RowFault(typed, "в слове должно быть пять букв"_cp1251));
        return;
      case GuessBoard::EnterFault::kNoWordGives:
        Verdict->SetCaption(RowFault(typed, kNoWordGives));
        return;
    }
  } else {
    return;
  }
  Board->Invalidate();
  // Advice is redone only when the typed row moved, so a letter erased inside the current row
  // costs no new search.
  if (board_.TypedRow() != typed) ShowAdvice();
}

void TGuessForm::BoardKeyPress(char key) {
  // The board is repainted only when `Type` took the key.
  if (board_.Type(key)) Board->Invalidate();
}

void TGuessForm::HardModeClick() {
  // Hard mode changes the advice, so it is worked out again. Focus goes back to the board so
  // typing continues.
  ShowAdvice();
  Board->SetFocus();
}

void TGuessForm::NewGameClick() {
  board_.Clear();
  Board->Invalidate();
  ShowAdvice();
  Board->SetFocus();
}

void TGuessForm::ClearAdvice() {
  Suggestion->SetCaption("");
  LeftCount->SetCaption("");
  WordsList->Clear();
}

void TGuessForm::ShowAdvice() {
  ClearAdvice();
  if (!wordsRead_) return;
  // When no word can give the marks of some row, that row's fault is shown and the advice stays
  // empty.
  if (const int row = board_.FirstImpossibleRow(); row >= 0) {
    Verdict->SetCaption(RowFault(row, kNoWordGives));
    return;
  }
  const guess::Advice advice = guess::Advise(words_, {}, board_.Clues(), HardMode->Checked());
  std::string count;
  count += "Осталось слов: "_cp1251;
  LeftCount->SetCaption(count + std::to_string(advice.candidates.size()));
  for (const std::string& word : advice.candidates) WordsList->AddItem(word);
  // An empty candidate list is shown as the count 0 with an empty list, plus a message in the
  // verdict line.
  if (advice.candidates.empty()) {
    Verdict->SetCaption("Ни одно слово списка не подходит под эти отметки"_cp1251);
    return;
  }
  Verdict->SetCaption("");
  std::string suggestion;
  if (advice.candidates.size() == 1) {  // nothing left to tell apart
    suggestion += "Ответ: "_cp1251;
    Suggestion->SetCaption(suggestion + advice.candidates.front());
    return;
  }
  suggestion += "Следующий ход: "_cp1251;
  suggestion += advice.guess;
  suggestion += " (останется в среднем "_cp1251;
  // `expectedLeft` is shown with two decimals in the user's number format.
  suggestion += Decimal(advice.expectedLeft);
  suggestion += " слова)"_cp1251;
  Suggestion->SetCaption(suggestion);
}
