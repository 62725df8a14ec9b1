// How a move is written for a player and for a program.
#pragma once

#include <string>

#include "balda/move_search.h"

namespace balda {

/// "ПАРУС<tab>г4=У<tab>б3-в3-г3-г4-д4": the word, the cell and the letter
/// put there, the chain of cells (CellName) the word is spelled along.
/// Windows-1251.
std::string MoveText(int size, const Move& move);

/// One JSON object, UTF-8, without a line end:
/// {"word":"ПАРУС","length":5,"cell":"г4","letter":"У","chain":["б3",...]}.
std::string MoveJson(int size, const Move& move);

}  // namespace balda
