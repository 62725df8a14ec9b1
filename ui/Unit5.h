// The window of «5 букв», "5 букв — подсказки": six rows of five cells in
// which the player types the guesses and sets the marks the game gave, and
// beside them how many words are left, the words, and the next guess.
#pragma once

#include <string>
#include <vector>

#include "platform/choices.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/paint_box.h"
#include "ui/guess_board.h"

class TGuessForm : public TForm {
 public:
  /// The cells on the board, in its pixels.
  static constexpr int kCellSide = 44, kCellGap = 6, kBoardMargin = 2;
  static constexpr int CellLeft(int column) { return kBoardMargin + column * (kCellSide + kCellGap); }
  static constexpr int CellTop(int row) { return kBoardMargin + row * (kCellSide + kCellGap); }

  /// The cells' colours by their mark, and the signs that say the same.
  static constexpr TColor kAbsentColor = 0x007E7C78, kElsewhereColor = 0x0040B8D8, kPlaceColor = 0x0064AA6A;

 public:  // components
  TPaintBox* Board;
  TLabel* Legend;
  TLabel* Verdict;
  TCheckBox* HardMode;
  TButton* NewGame;
  TLabel* Suggestion;
  TLabel* LeftCount;
  TListBox* WordsList;

 public:  // handlers
  void FormCreate();
  void BoardPaint(TCanvas& canvas);
  void BoardMouseDown(int x, int y);
  void BoardKeyDown(TKey key);
  void BoardKeyPress(char key);
  void HardModeClick();
  void NewGameClick();

 public:
  TGuessForm();

  /// The dictionary whose five-letter nouns are the game's words, a path in
  /// UTF-8: Word.txt here, else the installed one.
  std::string DictionaryPath;
  /// The guesses and marks on the board.
  const GuessBoard& Rows() const { return board_; }

 private:
  /// Shows the words left and the next guess after the rows entered.
  void ShowAdvice();
  void ClearAdvice();

  GuessBoard board_;
  std::vector<std::string> words_;  // the game's words, in dictionary order
  bool wordsRead_ = false;
};

extern TGuessForm* GuessForm;
