/*
 * Finds moves for the game Балда. A 7×7 grid of one-letter edits is always built, and only the
 * top-left square of the size chosen in `SizeBox` is shown and read. `Button1Click` builds a
 * `balda::Field` from the visible cells, checks it and the played words, and runs
 * `balda::FindMoves` over the dictionary file. It keeps the moves in `moves_` in the same order as
 * the lines of `MovesList`, so a list index is also a `moves_` index. `MovesListClick` uses that
 * index to colour the move's chain and cell. `ShowSize` resets the grid, the moves and the
 * highlighting together. `shownSize_` remembers the side on screen, so a refused size change can
 * put the combo back.
 */
#include "ui/Unit3.h"

#include <algorithm>
#include <string_view>

#include "balda/candidates.h"
#include "balda/move_format.h"
#include "balda/position_check.h"
#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "search/byte_reader.h"
#include "search/default_dictionary.h"
#include "search/dictionary_scan.h"
#include "ui/error_reasons.h"
#include "ui/position_errors.h"

TBaldaForm* BaldaForm = nullptr;

namespace {

// `kCellStep` is the cell side plus a 2-pixel gap. Column `c` starts at 32 + 34·c, so column 6
// spans 236 to 268.
constexpr int kCellLeft = 32, kCellTop = 64, kCellStep = 34, kCellSide = 32;

void ShowError(std::string_view text) {
  Application->MessageBox(text, "Ошибка"_cp1251, TMsgButtons::Ok, TMsgIcon::Error);
}

}  // namespace

TBaldaForm::TBaldaForm() {
  SetCaption("Балда — ходы"_cp1251);
  SetBounds(300, 150, 640, 490);

  Label1 = new TLabel(this);
  Label1->SetBounds(8, 12, 90, 16);
  Label1->SetCaption("Размер поля"_cp1251);

  SizeBox = new TComboBox(this);
  SizeBox->SetBounds(104, 8, 80, 24);
  for (const int size : kSizes)
    SizeBox->AddItem(std::to_string(size) + std::string(" на "_cp1251) + std::to_string(size));
  SizeBox->SetTabOrder(0);
  SizeBox->OnChange = [this] { SizeBoxChange(); };

  // The names of the columns and rows, as the moves name the cells.
  for (int i = 0; i < kMaxShown; ++i) {
    ColumnNames[static_cast<std::size_t>(i)] = new TLabel(this);
    ColumnNames[static_cast<std::size_t>(i)]->SetAutoSize(false);
    ColumnNames[static_cast<std::size_t>(i)]->SetAlignment(taCenter);
    ColumnNames[static_cast<std::size_t>(i)]->SetBounds(kCellLeft + i * kCellStep, kCellTop - 20, kCellSide,
                                                        16);
    // The heading is the first character of the name `balda::CellName` gives to column `i` of a
    // 7-wide field.
    ColumnNames[static_cast<std::size_t>(i)]->SetCaption(balda::CellName(kMaxShown, i).substr(0, 1));
    RowNames[static_cast<std::size_t>(i)] = new TLabel(this);
    RowNames[static_cast<std::size_t>(i)]->SetAutoSize(false);
    RowNames[static_cast<std::size_t>(i)]->SetAlignment(taRightJustify);
    RowNames[static_cast<std::size_t>(i)]->SetLayout(tlCenter);
    // The row numbers are right-aligned in the strip left of the grid, which is `kCellLeft` − 10 =
    // 22 pixels wide.
    RowNames[static_cast<std::size_t>(i)]->SetBounds(4, kCellTop + i * kCellStep, kCellLeft - 10, kCellSide);
    RowNames[static_cast<std::size_t>(i)]->SetCaption(std::to_string(i + 1));
  }
  for (int row = 0; row < kMaxShown; ++row) {
    for (int column = 0; column < kMaxShown; ++column) {
      TEdit* cell = new TEdit(this);
      cell->SetBounds(kCellLeft + column * kCellStep, kCellTop + row * kCellStep, kCellSide, kCellSide);
      cell->SetMaxLength(1);
      cell->SetAlignment(taCenter);
      cell->SetCharCase(ecUpperCase);
      // The cells take tab stops 1 to 49 row by row, after `SizeBox` at 0. The controls below
      // continue from 50.
      cell->SetTabOrder(1 + row * kMaxShown + column);
      // The lambda captures `cell`, so the shared handler knows which edit the key went to.
      cell->OnKeyPress = [this, cell](char& key) { CellKeyPress(cell, key); };
      Cells[static_cast<std::size_t>(row * kMaxShown + column)] = cell;
    }
  }

  // The controls below are placed for the largest field: 64 + 7·34 + 8 = 310. They do not move
  // when a smaller size hides rows.
  const int below = kCellTop + kMaxShown * kCellStep + 8;
  Label2 = new TLabel(this);
  Label2->SetBounds(8, below, 280, 16);
  Label2->SetCaption("Сыгранные слова (через пробел)"_cp1251);

  PlayedWords = new TEdit(this);
  PlayedWords->SetBounds(8, below + 20, 272, 24);
  PlayedWords->SetCharCase(ecUpperCase);
  PlayedWords->SetTabOrder(1 + kMaxShown * kMaxShown);

  Diagonal = new TCheckBox(this);
  Diagonal->SetBounds(8, below + 52, 272, 24);
  Diagonal->SetCaption("Слова и по диагонали"_cp1251);
  Diagonal->SetTabOrder(2 + kMaxShown * kMaxShown);

  Button1 = new TButton(this);
  Button1->SetBounds(8, below + 84, 120, 30);
  Button1->SetCaption("Найти ходы"_cp1251);
  Button1->SetTabOrder(3 + kMaxShown * kMaxShown);
  Button1->OnClick = [this] { Button1Click(); };

  MovesCount = new TLabel(this);
  MovesCount->SetBounds(140, below + 91, 140, 16);
  MovesCount->SetCaption("");

  MovesList = new TListBox(this);
  MovesList->SetBounds(296, 8, 330, 440);
  MovesList->SetTabOrder(4 + kMaxShown * kMaxShown);
  MovesList->OnClick = [this] { MovesListClick(); };

  OnCreate = [this] { FormCreate(); };
}

void TBaldaForm::FormCreate() {
  DictionaryPath = DefaultDictionary();
  SizeBox->SetItemIndex(0);
  // `ShowSize` empties every cell, so it must run before the start word is written in.
  ShowSize(kSizes[0]);
  // A first position to try the button on.
  const std::string start(std::string_view("БАЛДА"_cp1251));
  for (int column = 0; column < kSizes[0]; ++column)
    Cell((kSizes[0] - 1) / 2, column)->SetText(start.substr(static_cast<std::size_t>(column), 1));
}

// `ItemIndex` is negative while nothing is chosen. That case falls back to the first size.
int TBaldaForm::FieldSize() const { return kSizes[SizeBox->ItemIndex() < 0 ? 0 : SizeBox->ItemIndex()]; }

void TBaldaForm::SizeBoxChange() {
  const int size = FieldSize();
  // Choosing the size already shown keeps the letters as they are.
  if (size == shownSize_) return;
  // The letters cannot keep their places (the middle row moves), so the
  // field starts empty; with letters on it, the player is asked first.
  bool letters = false;
  // Only the visible square is checked, because `ShowSize` leaves the hidden cells empty.
  for (int row = 0; row < shownSize_; ++row) {
    for (int column = 0; column < shownSize_; ++column)
      letters = letters || !Cell(row, column)->Text().empty();
  }
  if (letters && Application->MessageBox("Сменить размер поля? Все буквы на поле будут стёрты."_cp1251,
                                         "Размер поля"_cp1251, TMsgButtons::YesNo) != TMsgResult::Yes) {
    // This puts the combo back on the index of `shownSize_`; for example, size 6 is index 1. The
    // size change is undone without touching the field.
    SizeBox->SetItemIndex(
        static_cast<int>(std::find(std::begin(kSizes), std::end(kSizes), shownSize_) - std::begin(kSizes)));
    return;
  }
  ShowSize(size);
}

void TBaldaForm::ShowSize(int size) {
  shownSize_ = size;
  // The highlighting and the stored moves belong to the old field, so they are dropped with it.
  ClearMoveShown();
  moves_.clear();
  MovesList->Clear();
  MovesCount->SetCaption("");
  for (int row = 0; row < kMaxShown; ++row) {
    ColumnNames[static_cast<std::size_t>(row)]->SetVisible(row < size);
    RowNames[static_cast<std::size_t>(row)]->SetVisible(row < size);
    for (int column = 0; column < kMaxShown; ++column) {
      Cell(row, column)->SetText("");
      Cell(row, column)->SetVisible(row < size && column < size);
    }
  }
}

void TBaldaForm::CellKeyPress(TEdit* sender, char& key) {
  // The key is upper-cased first, so a lower-case Russian letter passes the test too.
  const auto letter = cp1251::UpperByte(static_cast<unsigned char>(key));
  if (balda::IsRussianLetter(letter)) {
    // A cell holds one character at most. Emptying it before the key is handled lets the new
    // letter replace the old one instead of being refused.
    sender->SetText("");  // a letter typed into a filled cell takes its place
  } else if (static_cast<unsigned char>(key) >= 0x20) {
    key = 0;  // a cell holds a Russian letter or nothing
  }
}

void TBaldaForm::Button1Click() {
  ClearMoveShown();
  moves_.clear();
  MovesList->Clear();
  MovesCount->SetCaption("");

  const int size = FieldSize();
  balda::Field field = balda::Field::Empty(size);
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      const std::string text = Cell(row, column)->Text();  // one character at most
      if (text.empty()) continue;
      // Field cells are numbered in the chosen size, not in the 7-wide grid; row 2, column 3 of a
      // 5×5 field is 13. The first bad letter stops the search with its message, and the move list
      // stays empty because it was cleared above.
      if (const auto fault =
              balda::PutLetter(field, row * size + column, static_cast<unsigned char>(text[0])))
        return ShowError(PositionErrorRussian(*fault));
    }
  }
  if (const auto fault = balda::CheckStartWord(field)) return ShowError(PositionErrorRussian(*fault));
  std::vector<std::string> played;
  if (const auto fault = balda::AddPlayedWords(PlayedWords->Text(), played))
    return ShowError(PositionErrorRussian(*fault));

  // Only a regular file, as the main window: a pipe or a device could keep
  // the window waiting for ever, and no input is taken while it searches.
  const std::string shownName = cp1251::FromUtf8(DictionaryPath);
  std::error_code error;
  DictionaryScan dictionary;
  // The reader is opened for regular files only, and its failure reason is left in `error` for the
  // message.
  if (!dictionary.Open(OpenFileReader(DictionaryPath, error, FileKinds::RegularFilesOnly))) {
    return ShowError(FileError("Не удалось открыть файл со словами "_cp1251, shownName, error));
  }
  balda::MoveList list = balda::FindMoves(dictionary, field, played, {.diagonal = Diagonal->Checked()});
  if (!list.scan.Complete()) {
    // The moves of part of the dictionary would pass for all of them.
    return ShowError(FileError("Не удалось дочитать файл со словами "_cp1251, shownName, list.scan.error));
  }
  moves_ = std::move(list.moves);
  for (const balda::Move& move : moves_) {
    std::string text = balda::MoveText(size, move);
    // `MoveText` separates its parts with tabs, and the list line shows them as spaces.
    std::replace(text.begin(), text.end(), '\t', ' ');
    MovesList->AddItem(text);
  }
  MovesCount->SetCaption(moves_.empty() ? std::string("Ходов нет"_cp1251)
                                        : std::string("Ходов: "_cp1251) + std::to_string(moves_.size()));
}

void TBaldaForm::MovesListClick() {
  ClearMoveShown();
  const int index = MovesList->ItemIndex();
  // `ItemIndex` is −1 when no line is selected. The upper bound is also checked against `moves_`.
  if (index < 0 || index >= static_cast<int>(moves_.size())) return;
  const balda::Move& move = moves_[static_cast<std::size_t>(index)];
  const int size = FieldSize();
  // A move's cell numbers use the chosen size, so they are split by `FieldSize()`; for example, 13
  // on a 5×5 field is row 2, column 3. `Cell` then maps that pair into the 7-wide array.
  for (const int cell : move.chain) Cell(cell / size, cell % size)->SetColor(clAqua);
  TEdit* placed = Cell(move.cell / size, move.cell % size);
  // The placed cell is painted after the chain, so it shows yellow even if the chain lists it.
  placed->SetColor(clYellow);
  // The new letter is shown as a text hint, not as text, so the field read by the next search is
  // unchanged.
  placed->SetTextHint(std::string(1, move.letter));
}

void TBaldaForm::ClearMoveShown() {
  // All 49 cells are reset, hidden ones included, so a highlight cannot survive a size change.
  for (TEdit* cell : Cells) {
    cell->SetColor(clWindow);
    cell->SetTextHint("");
  }
}
