// The board of Эрудит and the rack: which tiles stand where, which a player holds.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "erudit/alphabet.h"
#include "erudit/rules.h"

namespace erudit {

/// What a square holds: nothing (letter 0), or a tile with its letter as a
/// Windows-1251 capital; a star's is the letter it stands for.
struct Tile {
  char letter = 0;
  bool star = false;
  auto operator<=>(const Tile&) const = default;
};

struct Board {
  std::array<Tile, kSquares> tiles{};

  bool Filled(int square) const { return tiles[static_cast<std::size_t>(square)].letter != 0; }
  bool IsEmpty() const;
  friend bool operator==(const Board&, const Board&) = default;
};

/// Why tiles, each a letter, are no position to play on.
enum class TilesFault {
  kCentreEmpty,  ///< tiles stand, but not on the centre, which the first move covers
  kApart,        ///< a tile is not joined, side to side, to the centre's
};
struct TilesProblem {
  TilesFault fault;
  int square;  ///< the centre, or the first tile apart
};

/// Whether the board's tiles make a position: nothing when they do (an
/// empty board does), else the first fault.
std::optional<TilesProblem> CheckTiles(const Board& board);

/// The most tiles a rack holds; a move of them all earns the bonus.
inline constexpr int kRackSize = 7;

/// The tiles a player holds: so many of each letter, and stars.
struct Rack {
  std::array<int, kLetterCount> counts{};
  int stars = 0;

  int Size() const;
};

/// Reads a rack of 1 to kRackSize tiles, Windows-1251 capitals (small
/// letters are taken as their capitals) and '*' for a star. On a fault
/// returns nothing with `error` saying why.
std::optional<Rack> ParseRack(std::string_view text, std::string& error);

}  // namespace erudit
