// A move of Эрудит: the tiles a player puts, the main word they make, its
// score; and the order moves are listed in.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "erudit/board.h"

namespace erudit {

enum class Direction : std::uint8_t { kAcross, kDown };

struct PlacedTile {
  std::uint8_t square = 0;
  Tile tile;
  auto operator<=>(const PlacedTile&) const = default;
};

struct Move {
  /// The main word as its tiles read, Windows-1251 capitals (a star's letter
  /// too); with yoAsYe a Ё tile still reads Ё here.
  std::string word;
  /// Bit i: the word's letter i is a star's, on the board or put now.
  std::uint16_t stars = 0;
  int score = 0;
  std::uint8_t start = 0;  ///< the square of the main word's first letter
  Direction direction = Direction::kAcross;
  std::uint8_t placedCount = 0;
  std::array<PlacedTile, kRackSize> placed{};  ///< in the order of the word

  friend bool operator==(const Move&, const Move&) = default;
};

/// Best first: the higher score, then the longer main word, then the main
/// word alphabetically (Ё after Е), then by square, direction and tiles, so
/// that the order is total.
bool MoveBefore(const Move& a, const Move& b);

}  // namespace erudit
