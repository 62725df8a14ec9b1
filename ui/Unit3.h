// The window of Балда: a field of one-letter entries, the words played, the
// button that finds the moves, and the list of moves; choosing a move shows
// its cell and chain on the field.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "balda/move_search.h"
#include "platform/choices.h"
#include "platform/controls.h"
#include "platform/forms.h"

class TBaldaForm : public TForm {
 public:
  /// The sizes the window offers; the field is laid out for the largest.
  static constexpr int kSizes[] = {5, 6, 7};
  static constexpr int kMaxShown = 7;

 public:  // components
  TLabel* Label1;
  TComboBox* SizeBox;
  TCheckBox* Diagonal;
  std::array<TLabel*, kMaxShown> ColumnNames;
  std::array<TLabel*, kMaxShown> RowNames;
  std::array<TEdit*, kMaxShown * kMaxShown> Cells;  ///< row by row
  TLabel* Label2;
  TEdit* PlayedWords;
  TButton* Button1;
  TLabel* MovesCount;
  TListBox* MovesList;

 public:  // handlers
  void FormCreate();
  void SizeBoxChange();
  void CellKeyPress(TEdit* sender, char& key);
  void Button1Click();
  void MovesListClick();

 public:
  TBaldaForm();

  /// The side of the field now shown.
  int FieldSize() const;
  /// The cell of row `row` and column `column` of the field shown.
  TEdit* Cell(int row, int column) const { return Cells[static_cast<std::size_t>(row * kMaxShown + column)]; }
  /// The dictionary searched, a path in UTF-8: Word.txt here, else the installed one.
  std::string DictionaryPath;

 private:
  void ShowSize(int size);
  void ClearMoveShown();

  std::vector<balda::Move> moves_;  // as listed
  int shownSize_ = 0;               // the field's side on the screen
};

extern TBaldaForm* BaldaForm;
