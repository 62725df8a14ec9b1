// The rules of a game of Эрудит as data, since editions differ: the board's
// premium squares, the tiles' values, the bonus for a whole rack, and how Ё
// is read.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/tile_values.h"

namespace erudit {

inline constexpr int kSize = 15;
inline constexpr int kSquares = kSize * kSize;
inline constexpr int kCentre = (kSize / 2) * kSize + kSize / 2;

/// A square's number, row by row from the top left, from 0-based row and column.
constexpr int SquareAt(int row, int column) { return row * kSize + column; }

enum class Premium : unsigned char {
  kNone,
  kDoubleLetter,  ///< L2: the tile put there scores twice
  kTripleLetter,  ///< L3
  kDoubleWord,    ///< W2: a word over the new tile there scores twice
  kTripleWord,    ///< W3
};

using PremiumMap = std::array<Premium, kSquares>;

/// The usual map: W3 in the corners and edge middles, W2 on the diagonals
/// and in the centre, L3 and L2 as in the international game.
PremiumMap DefaultPremiums();

/// Reads a map of 15 lines of 15 squares separated by spaces or tabs, each
/// `.` (plain), `L2`, `L3`, `W2` or `W3` (either case); a UTF-8 byte-order
/// mark, empty lines and lines starting with # are skipped. On a fault
/// returns nothing and says which line and square in `error`.
std::optional<PremiumMap> ParsePremiums(std::string_view text, std::string& error);

/// What a premium multiplies: the tile put on it, and the words over it.
constexpr int LetterFactor(Premium p) {
  return p == Premium::kDoubleLetter ? 2 : p == Premium::kTripleLetter ? 3 : 1;
}
constexpr int WordFactor(Premium p) {
  return p == Premium::kDoubleWord ? 2 : p == Premium::kTripleWord ? 3 : 1;
}

struct Rules {
  PremiumMap premiums = DefaultPremiums();
  TileValues values = TileValues::Default();
  int bonus = 15;  ///< for a move of a whole rack of seven
  bool yoAsYe =
      false;  ///< Ё is read as Е, on the board, in the rack and in the words; its tile keeps its value
};

}  // namespace erudit
