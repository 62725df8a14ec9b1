// How a move is written for a player and for a program, in Windows-1251
// (the front ends convert).
#pragma once

#include <string>

#include "erudit/board.h"
#include "erudit/move.h"

namespace erudit {

/// "8.7", the row and column (1-based) of a square.
std::string SquareName(int square);

/// The main word with the letters of stars small, on the board or put now.
std::string ShownWord(const Move& move);

/// "БРОМИД<tab>18<tab>5.8 across<tab>Б5.8 М5.11 И5.12 Д5.13": the main word
/// (ShownWord), the score, its first square and direction, the tiles put
/// with their squares (a star's letter small).
std::string MoveText(const Move& move);

/// One JSON object without a line end: {"word":"ФАТ","score":42,"row":7,
/// "column":9,"direction":"across","words":["ФАТ","ФО","АН"],"placed":
/// [{"row":7,"column":9,"letter":"Ф","star":false},...]}; the words and
/// letters in capitals. `before` is the board the move is played on.
std::string MoveJson(const Board& before, const Move& move);

}  // namespace erudit
