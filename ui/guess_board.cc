/*
 * Keeps the guess rows of the «5 букв» window: typed_ is the row being filled, and the rows above
 * it are entered clues. Type and Erase change only letters, while Enter checks the row and moves
 * typed_ down. CycleMark may change the marks of any row, entered ones included, which is why
 * FirstImpossibleRow checks the entered rows again.
 */
#include "ui/guess_board.h"

#include "guess/letters.h"

bool GuessBoard::Type(char letter) {
  if (typed_ == kRows) return false;
  // GameSpelling gives the game's spelling of the character; a result that is not exactly one
  // Russian capital is refused.
  const std::string spelled = guess::GameSpelling(std::string(1, letter), false);
  Row& row = rows_[Index(typed_)];
  if (spelled.size() != 1 || !guess::IsRussianCapital(spelled[0]) || row.letters.size() == guess::kLength)
    return false;
  // A new cell starts absent, overwriting any mark left by an erased letter.
  row.marks[row.letters.size()] = guess::Mark::kAbsent;
  row.letters += spelled[0];
  return true;
}

bool GuessBoard::Erase() {
  // On a finished board or an empty row, Erase goes back one row and reopens the entered row
  // before it; on row 0 it stays put.
  if ((typed_ == kRows || rows_[Index(typed_)].letters.empty()) && typed_ > 0) --typed_;
  Row& row = rows_[Index(typed_)];
  if (row.letters.empty()) return false;
  row.letters.pop_back();
  // The freed cell's mark returns to absent.
  row.marks[row.letters.size()] = guess::Mark::kAbsent;
  return true;
}

GuessBoard::EnterFault GuessBoard::Enter() {
  // With every row entered, Enter changes nothing and reports no fault.
  if (typed_ == kRows) return EnterFault::kNone;
  const Row& row = rows_[Index(typed_)];
  if (row.letters.size() != guess::kLength) return EnterFault::kShort;
  // The row is refused when no word could give these letters with these marks.
  if (!guess::AnyWordGives(ClueOf(row))) return EnterFault::kNoWordGives;
  ++typed_;
  return EnterFault::kNone;
}

bool GuessBoard::CycleMark(int row, int column) {
  Row& shown = rows_[Index(row)];
  // Cells beyond the typed letters have no letter to mark.
  if (Index(column) >= shown.letters.size()) return false;
  guess::Mark& mark = shown.marks[Index(column)];
  mark = mark == guess::Mark::kAbsent      ? guess::Mark::kElsewhere
         : mark == guess::Mark::kElsewhere ? guess::Mark::kPlace
                                           : guess::Mark::kAbsent;
  return true;
}

// Assigning a fresh board empties every row and sets typed_ to 0.
void GuessBoard::Clear() { *this = GuessBoard(); }

std::vector<guess::Clue> GuessBoard::Clues() const {
  std::vector<guess::Clue> clues;
  for (int i = 0; i < typed_; ++i) clues.push_back(ClueOf(rows_[Index(i)]));
  return clues;
}

// Only the rows above typed_ are checked, top first.
int GuessBoard::FirstImpossibleRow() const {
  for (int i = 0; i < typed_; ++i) {
    if (!guess::AnyWordGives(ClueOf(rows_[Index(i)]))) return i;
  }
  return -1;
}
