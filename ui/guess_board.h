// The rows of the «5 букв» window: the guesses the player types, a letter
// at a time, and the marks the game gave each letter, as the player sets
// them. The rows entered are the clues the advice follows.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "guess/clue.h"

class GuessBoard {
 public:
  static constexpr int kRows = 6;
  static constexpr int kColumns = static_cast<int>(guess::kLength);

  /// Why Enter left the row being typed as it was.
  enum class EnterFault { kNone, kShort, kNoWordGives };

  /// Puts the letter (Windows-1251, small or capital; Ё is Е) into the next
  /// free cell of the row being typed, marked absent. False for a character
  /// that is no Russian letter, a full row, or when every row is entered.
  bool Type(char letter);
  /// Takes back the last letter of the row being typed; in an empty row,
  /// the last letter of the row before, which is typed again. False when
  /// there is no letter to take.
  bool Erase();
  /// Makes the row being typed a clue and the next row the one typed,
  /// unless it is not five letters or no word gives its marks.
  EnterFault Enter();
  /// The cell's next mark: absent, elsewhere, in its place, absent again.
  /// False for a cell without a letter.
  bool CycleMark(int row, int column);
  /// Every row empty, the first one typed.
  void Clear();

  /// The letters of the row, at most kColumns.
  const std::string& Letters(int row) const { return rows_[Index(row)].letters; }
  guess::Mark MarkAt(int row, int column) const { return rows_[Index(row)].marks[Index(column)]; }
  /// The row being typed; kRows once every row is entered.
  int TypedRow() const { return typed_; }
  /// The rows entered, top first.
  std::vector<guess::Clue> Clues() const;
  /// The first entered row whose marks no word gives (its marks changed
  /// since), or -1.
  int FirstImpossibleRow() const;

 private:
  struct Row {
    std::string letters;
    guess::Marks marks{};
  };
  static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
  static guess::Clue ClueOf(const Row& row) { return {row.letters, row.marks}; }

  std::array<Row, kRows> rows_{};
  int typed_ = 0;
};
