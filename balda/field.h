// The square field of Балда: its cells, their names and their neighbours.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace balda {

/// The sizes a field may have: the start word fills the middle row.
inline constexpr int kMinSize = 3;
inline constexpr int kMaxSize = 10;

/// What an empty cell holds.
inline constexpr char kEmpty = '\0';

/// Ё, the capital that stands apart from А to Я in Windows-1251.
inline constexpr char kCapitalYo = static_cast<char>(0xA8);

/// Whether `byte` is a Russian capital letter in Windows-1251 (А to Я, Ё).
bool IsRussianLetter(unsigned char byte);

/// A square field, row by row from the top; each cell a Windows-1251
/// capital or kEmpty.
struct Field {
  int size = 0;
  std::string cells;

  static Field Empty(int size) {
    return Field{size, std::string(static_cast<std::size_t>(size * size), kEmpty)};
  }

  char At(int row, int column) const { return cells[static_cast<std::size_t>(row * size + column)]; }
  int CellCount() const { return size * size; }
  bool Filled(int cell) const { return cells[static_cast<std::size_t>(cell)] != kEmpty; }

  /// The row of the start word: the middle one (the upper of the two middle
  /// rows of an even size).
  int MiddleRow() const { return (size - 1) / 2; }

  /// The start word when the middle row is full, else nothing.
  std::optional<std::string> StartWord() const;

  /// Every letter on the field, row by row.
  std::string Letters() const;
};

/// Columns are named а, б, в... (Й and Ё left out, as on a chess board),
/// rows 1, 2, 3... from the top: "в2" is the third cell of the second row.
/// The name is Windows-1251.
std::string CellName(int size, int cell);

/// The cells that touch `cell` by a side, and with `diagonal` by a corner,
/// in a fixed order.
std::vector<int> Neighbours(int size, int cell, bool diagonal);

}  // namespace balda
