/*
 * Cell-level helpers for the field: which bytes are letters, the start word in the middle row, the
 * field's letters in reading order, chess-style cell names, and the side or corner neighbours of a
 * cell.
 */
#include "balda/field.h"

namespace balda {

namespace {

constexpr unsigned char kCapitalA = 0xC0;   // А
constexpr unsigned char kCapitalYa = 0xDF;  // Я

// а б в г д е ж з и к: the column letters, without Ё and Й.
constexpr unsigned char kColumnLetters[kMaxSize] = {0xE0, 0xE1, 0xE2, 0xE3, 0xE4,
                                                    0xE5, 0xE6, 0xE7, 0xE8, 0xEA};

}  // namespace

bool IsRussianLetter(unsigned char byte) {
  // Ё lies outside the contiguous А to Я range, so it is tested on its own.
  return byte == static_cast<unsigned char>(kCapitalYo) || (byte >= kCapitalA && byte <= kCapitalYa);
}

std::optional<std::string> Field::StartWord() const {
  std::string word =
      cells.substr(static_cast<std::size_t>(MiddleRow() * size), static_cast<std::size_t>(size));
  // A single empty cell anywhere in the middle row means there is no start word.
  if (word.find(kEmpty) != std::string::npos) return std::nullopt;
  return word;
}

std::string Field::Letters() const {
  std::string letters;
  for (const char cell : cells) {
    if (cell != kEmpty) letters += cell;
  }
  return letters;
}

std::string CellName(int size, int cell) {
  // cell % size picks the column letter and cell / size + 1 the row. On a field of 5, cell 7 gives
  // the third column letter and row 2, as "в2".
  std::string name(1, static_cast<char>(kColumnLetters[cell % size]));
  return name.append(std::to_string(cell / size + 1));
}

std::vector<int> Neighbours(int size, int cell, bool diagonal) {
  std::vector<int> neighbours;
  const int row = cell / size, column = cell % size;
  for (int dr = -1; dr <= 1; ++dr) {
    for (int dc = -1; dc <= 1; ++dc) {
      // This skips the cell itself and, without diagonals, any step that changes both the row and
      // the column.
      if ((dr == 0 && dc == 0) || (!diagonal && dr != 0 && dc != 0)) continue;
      const int r = row + dr, c = column + dc;
      // The bounds test drops steps off the edge, so a corner cell has 2 side neighbours, or 3
      // with diagonals.
      if (r >= 0 && r < size && c >= 0 && c < size) neighbours.push_back(r * size + c);
    }
  }
  return neighbours;
}

}  // namespace balda
