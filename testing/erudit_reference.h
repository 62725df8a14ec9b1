// The plain reference the Эрудит engine is checked against: every row and
// column, every span of it, every dictionary word of that length, every
// choice of rack tiles and star letters for its empty squares; each
// candidate then checked and scored from the board alone.
#pragma once

#include <string>
#include <vector>

#include "erudit/board.h"
#include "erudit/move.h"
#include "erudit/rules.h"

namespace erudit_reference {

/// A move as both sides can give it: the tiles by square, the main word as
/// its tiles read, its first square and direction, the score.
struct Move {
  std::vector<erudit::PlacedTile> placed;  // in the order of their squares
  std::string word;
  int start = 0;
  erudit::Direction direction = erudit::Direction::kAcross;
  int score = 0;
  auto operator<=>(const Move&) const = default;
};

/// The engine's move in the same terms.
Move FromEngine(const erudit::Move& move);

/// Every legal move of `rack` on `board` with the words of `dictionary`
/// (Windows-1251 capitals), in no particular order, each once.
std::vector<Move> Moves(const erudit::Board& board, const erudit::Rack& rack, const erudit::Rules& rules,
                        const std::vector<std::string>& dictionary);

}  // namespace erudit_reference
