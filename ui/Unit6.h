// The window of Эрудит: the board drawn with its premium squares, where the
// player types the tiles; the rack; the button that finds every move, the
// list of them best first; choosing one shows its tiles on the board, and
// "Сыграть ход" puts them there and takes them from the rack.
#pragma once

#include <string>
#include <vector>

#include "erudit/board.h"
#include "erudit/move.h"
#include "erudit/rules.h"
#include "platform/choices.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/paint_box.h"

class TEruditForm : public TForm {
 public:  // components
  TPaintBox* BoardBox;
  TLabel* HelpLabel;
  TLabel* RackLabel;
  TEdit* RackEdit;
  TButton* Button1;  ///< "Найти ходы"
  TButton* Button2;  ///< "Сыграть ход", while a move is chosen
  TLabel* MovesCount;
  TListBox* MovesList;

 public:  // handlers
  void FormCreate();
  void BoardMouseDown(int x, int y);
  void BoardKeyDown(TKey key);
  void BoardKeyPress(char key);
  void Button1Click();
  void MovesListClick();
  void Button2Click();

 public:
  TEruditForm();

  /// The tiles on the board.
  const erudit::Board& Board() const { return board_; }
  /// The square the letters typed go to.
  int Cursor() const { return cursor_; }
  /// The moves listed, in the list's order.
  const std::vector<erudit::Move>& Moves() const { return moves_; }
  /// The dictionary searched, a path in UTF-8: Word.txt here, else the installed one.
  std::string DictionaryPath;
  /// The game's rules: the premium squares the board shows and the moves are scored by.
  erudit::Rules Rules;

 private:
  void BoardChanged();
  void ClearMoves();
  void MoveCursor(int rowStep, int columnStep);
  const erudit::Move* ShownMove() const;

  erudit::Board board_;
  int cursor_ = 0;
  bool typingDown_ = false;  // the cursor steps down as letters are typed, else right
  bool starNext_ = false;    // '*' typed: the next letter is a star's
  std::vector<erudit::Move> moves_;
};

extern TEruditForm* EruditForm;
