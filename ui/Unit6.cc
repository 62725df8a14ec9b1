/*
 * Runs the Эрудит window. The constructor lays out the board box, rack, buttons and move list, and
 * wires their events to the handlers. The board box repaints from the form's state through
 * erudit_view::DrawBoard: board_, cursor_, typingDown_, starNext_ and the move picked in the list.
 * So each handler changes that state and then invalidates the box. Typing a tile or playing a move
 * goes through BoardChanged, which drops the listed moves. "Найти ходы" checks the rack and tiles,
 * reads the dictionary into a lexicon and lists every move; "Сыграть ход" puts the chosen move's
 * tiles on the board and takes them off the rack.
 */
#include "ui/Unit6.h"

#include <algorithm>
#include <string_view>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "erudit/alphabet.h"
#include "erudit/board_words.h"
#include "erudit/lexicon.h"
#include "erudit/move_generator.h"
#include "erudit/position.h"
#include "search/byte_reader.h"
#include "search/default_dictionary.h"
#include "search/dictionary_scan.h"
#include "ui/error_reasons.h"
#include "ui/erudit_board_view.h"
#include "ui/erudit_texts.h"

TEruditForm* EruditForm = nullptr;

namespace {

using erudit::kSize;

// The board box sits 8 pixels in from the left, so the controls start 12 pixels past its right
// edge.
constexpr int kRight = 8 + erudit_view::kBoardSide + 12;  // the left of the controls beside the board

void ShowError(std::string_view text) {
  Application->MessageBox(text, "Ошибка"_cp1251, TMsgButtons::Ok, TMsgIcon::Error);
}

}  // namespace

TEruditForm::TEruditForm() {
  SetCaption("Эрудит — ходы"_cp1251);
  // The controls beside the board are at most 290 pixels wide (the second button ends at kRight +
  // 290), and the help label below the board ends at kBoardSide + 54.
  SetBounds(250, 120, kRight + 310, erudit_view::kBoardSide + 76);

  BoardBox = new TPaintBox(this);
  BoardBox->SetBounds(8, 8, erudit_view::kBoardSide, erudit_view::kBoardSide);
  BoardBox->SetTabOrder(0);
  // Built afresh at each paint from the form's current state, so invalidating the box is all a
  // handler needs to do after a change.
  BoardBox->OnPaint = [this](TCanvas& canvas) {
    erudit_view::DrawBoard(canvas, {.board = board_,
                                    .premiums = Rules.premiums,
                                    .shownMove = ShownMove(),
                                    .cursor = cursor_,
                                    .typingDown = typingDown_,
                                    .starNext = starNext_});
  };
  BoardBox->OnMouseDown = [this](int x, int y) { BoardMouseDown(x, y); };
  BoardBox->OnKeyDown = [this](TKey key) { BoardKeyDown(key); };
  BoardBox->OnKeyPress = [this](char key) { BoardKeyPress(key); };

  HelpLabel = new TLabel(this);
  HelpLabel->SetAutoSize(false);  // two lines, which the size of one would cut
  HelpLabel->SetBounds(8, erudit_view::kBoardSide + 14, kRight + 282, 40);
  HelpLabel->SetCaption(
      "Щёлкните клетку и наберите буквы; * перед буквой — звёздочка.\n"
      "Стрелки ходят по полю, Backspace стирает, Enter меняет направление ввода."_cp1251);

  RackLabel = new TLabel(this);
  RackLabel->SetBounds(kRight, 10, 290, 16);
  RackLabel->SetCaption("Фишки (до 7 букв, * — звёздочка)"_cp1251);

  RackEdit = new TEdit(this);
  RackEdit->SetBounds(kRight, 30, 140, 24);
  RackEdit->SetMaxLength(erudit::kRackSize);
  RackEdit->SetCharCase(ecUpperCase);
  RackEdit->SetTabOrder(1);

  Button1 = new TButton(this);
  Button1->SetBounds(kRight, 62, 140, 30);
  Button1->SetCaption("Найти ходы"_cp1251);
  Button1->SetTabOrder(2);
  Button1->OnClick = [this] { Button1Click(); };

  Button2 = new TButton(this);
  Button2->SetBounds(kRight + 150, 62, 140, 30);
  Button2->SetCaption("Сыграть ход"_cp1251);
  Button2->SetTabOrder(3);
  Button2->OnClick = [this] { Button2Click(); };

  MovesCount = new TLabel(this);
  MovesCount->SetBounds(kRight, 100, 290, 16);
  MovesCount->SetCaption("");

  MovesList = new TListBox(this);
  // Starting at 120 with height kBoardSide - 112, the list ends at kBoardSide + 8, level with the
  // bottom edge of the board.
  MovesList->SetBounds(kRight, 120, 290, erudit_view::kBoardSide - 112);
  MovesList->SetTabOrder(4);
  MovesList->OnClick = [this] { MovesListClick(); };

  OnCreate = [this] { FormCreate(); };
}

// Puts the window back to an empty board, with the cursor on the centre square, an empty rack and
// no moves.
void TEruditForm::FormCreate() {
  DictionaryPath = DefaultDictionary();
  board_ = {};
  cursor_ = erudit::kCentre;
  typingDown_ = starNext_ = false;
  RackEdit->SetText("");
  ClearMoves();
  BoardBox->Invalidate();
}

const erudit::Move* TEruditForm::ShownMove() const {
  const int index = MovesList->ItemIndex();
  // The list is filled from moves_ in the same order, so its index is the move's index. No
  // selection (-1), or an index past the end of moves_, gives nullptr.
  return index >= 0 && index < static_cast<int>(moves_.size()) ? &moves_[static_cast<std::size_t>(index)]
                                                               : nullptr;
}

void TEruditForm::BoardMouseDown(int x, int y) {
  const auto square = erudit_view::SquareUnder(x, y);
  if (!square) return;
  // A click off the squares is ignored; a click on a square moves the cursor there and drops a
  // pending star.
  cursor_ = *square;
  starNext_ = false;
  BoardBox->Invalidate();
}

void TEruditForm::MoveCursor(int rowStep, int columnStep) {
  // Squares are numbered row by row. The step is clamped, so a step off the edge leaves the cursor
  // where it is: at column 0 the left arrow gives clamp(-1, 0, kSize - 1) = 0.
  const int row = std::clamp(cursor_ / kSize + rowStep, 0, kSize - 1);
  const int column = std::clamp(cursor_ % kSize + columnStep, 0, kSize - 1);
  cursor_ = erudit::SquareAt(row, column);
}

void TEruditForm::BoardKeyDown(TKey key) {
  // Any key pressed in the box cancels a pending star, even a key this switch ignores.
  starNext_ = false;
  switch (key) {
    case keyLeft:
      MoveCursor(0, -1);
      break;
    case keyRight:
      MoveCursor(0, 1);
      break;
    case keyUp:
      MoveCursor(-1, 0);
      break;
    case keyDown:
      MoveCursor(1, 0);
      break;
    case keyReturn:
      typingDown_ = !typingDown_;
      break;
    case keyBack:
      // Clears the square, or, when it is empty, the one before it: the
      // letter just typed.
      if (!board_.Filled(cursor_)) typingDown_ ? MoveCursor(-1, 0) : MoveCursor(0, -1);
      board_.tiles[static_cast<std::size_t>(cursor_)] = {};
      // Only Backspace changes the tiles, so only it clears the moves; the arrows and Enter just
      // repaint.
      return BoardChanged();
  }
  BoardBox->Invalidate();
}

void TEruditForm::BoardKeyPress(char key) {
  if (key == '*') {
    // Typing '*' a second time cancels the pending star.
    starNext_ = !starNext_;
    return BoardBox->Invalidate();
  }
  // Upper-cased in Windows-1251, so a small letter is taken as its capital.
  const char capital = static_cast<char>(cp1251::UpperByte(static_cast<unsigned char>(key)));
  if (!erudit::LetterOf(capital)) return;  // a square holds a Russian letter or nothing
  board_.tiles[static_cast<std::size_t>(cursor_)] = {capital, starNext_};
  starNext_ = false;
  // The cursor steps in the typing direction. At the board's edge it stays put, so the next letter
  // overwrites this square.
  typingDown_ ? MoveCursor(1, 0) : MoveCursor(0, 1);
  BoardChanged();
}

void TEruditForm::BoardChanged() {
  // The moves found are of another board.
  ClearMoves();
  BoardBox->Invalidate();
}

void TEruditForm::ClearMoves() {
  moves_.clear();
  MovesList->Clear();
  MovesCount->SetCaption("");
  // No move is listed any more, so none can be played until the next search.
  Button2->SetEnabled(false);
}

void TEruditForm::Button1Click() {
  ClearMoves();
  BoardBox->Invalidate();
  // The list is cleared first so that a failed search leaves no moves from an earlier one. The
  // rack is checked twice: first for RackFault's text, then for ParseRack's problem.
  if (const auto fault = RackFault(RackEdit->Text())) return ShowError(*fault);
  std::string problem;
  const auto rack = erudit::ParseRack(RackEdit->Text(), problem);
  if (!rack) return ShowError(problem);
  if (const auto tiles = erudit::CheckTiles(board_)) {
    // The cursor is put on the square CheckTiles names, so the board points at the tile it objects
    // to.
    cursor_ = tiles->square;
    return ShowError(TilesProblemRussian(*tiles));
  }

  // Only a regular file, as the main window: a pipe or a device could keep
  // the window waiting for ever, and no input is taken while it reads.
  const std::string shownName = cp1251::FromUtf8(DictionaryPath);
  std::error_code error;
  DictionaryScan dictionary;
  if (!dictionary.Open(OpenFileReader(DictionaryPath, error, FileKinds::RegularFilesOnly))) {
    return ShowError(FileError("Не удалось открыть файл со словами "_cp1251, shownName, error));
  }
  ScanResult scan;
  // Reads every word, passing Rules.yoAsYe on; scan records whether the file was read to its end.
  const erudit::Lexicon lexicon = erudit::ReadLexicon(dictionary, Rules.yoAsYe, scan);
  if (!scan.Complete()) {
    // The moves of part of the dictionary would pass for all of them.
    return ShowError(FileError("Не удалось дочитать файл со словами "_cp1251, shownName, scan.error));
  }
  // Board words missing from the dictionary only bring a warning; the search still goes on.
  if (const auto unknown = erudit::UnknownWords(board_, lexicon); !unknown.empty()) {
    Application->MessageBox(UnknownWordsWarning(unknown), "Эрудит — ходы"_cp1251, TMsgButtons::Ok);
  }

  moves_ = erudit::GenerateMoves(erudit::Position(board_, lexicon, Rules), *rack);
  // Listed in the order GenerateMoves gives, which ShownMove relies on to map the selection back
  // to moves_.
  for (const erudit::Move& move : moves_) MovesList->AddItem(MoveLine(move));
  MovesCount->SetCaption(moves_.empty() ? std::string("Ходов нет"_cp1251)
                                        : std::string("Ходов: "_cp1251) + std::to_string(moves_.size()));
}

void TEruditForm::MovesListClick() {
  // Choosing a move enables playing it and repaints the board so that the move's tiles are shown.
  Button2->SetEnabled(ShownMove() != nullptr);
  BoardBox->Invalidate();
}

void TEruditForm::Button2Click() {
  const erudit::Move* move = ShownMove();
  if (move == nullptr) return;
  std::string rack = RackEdit->Text();
  for (int i = 0; i < move->placedCount; ++i) {
    const erudit::Tile& tile = move->placed[static_cast<std::size_t>(i)].tile;
    // Each tile is taken off the rack text once: a star's tile takes a '*', any other tile takes
    // its letter, and a tile not found takes nothing. With rack "АБ*" and a move placing А and a
    // star's Д, the rack becomes "Б".
    board_.tiles[move->placed[static_cast<std::size_t>(i)].square] = tile;
    const auto used = rack.find(tile.star ? '*' : tile.letter);
    if (used != std::string::npos) rack.erase(used, 1);
  }
  // move points into moves_, which BoardChanged clears, so every tile is placed before
  // BoardChanged is called.
  BoardChanged();
  RackEdit->SetText(rack);
}
