// A board as a player writes it down: 15 lines of 15 squares, '.' an empty
// square, a capital a tile, a small letter a star standing for that letter;
// spaces and tabs between squares are ignored; UTF-8 or Windows-1251.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "erudit/board.h"

namespace erudit {

/// Reads a board. On a fault returns nothing and sets `error` to a message
/// naming the line and square: a board that is not 15×15, a character that
/// is no letter, a non-empty board whose centre is empty, tiles not joined
/// to the centre's.
std::optional<Board> ParseBoard(std::string_view text, std::string& error);

/// "line 3, square 5" (1-based), of a square's number.
std::string SquareLabel(int square);

/// The board in the file's notation, 15 lines each ending in '\n', in
/// Windows-1251 (for tests and for a player to save).
std::string BoardText(const Board& board);

}  // namespace erudit
