// What the Эрудит window says, in Russian (Windows-1251): the line of a
// move in its list, and why a rack or a board is refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "erudit/board.h"
#include "erudit/board_words.h"
#include "erudit/move.h"

/// "18  БРОМИД  5.8 по горизонтали": the score, the main word (a star's
/// letters small), its first square (row.column) and its direction.
std::string MoveLine(const erudit::Move& move);

/// Why the rack's text is no rack of 1 to 7 tiles, or nothing when it is one.
std::optional<std::string> RackFault(std::string_view rack);

/// Why the board's tiles are no position to play on.
std::string TilesProblemRussian(const erudit::TilesProblem& problem);

/// The warning of the words on the board the dictionary lacks (the moves
/// are found all the same: house rules differ).
std::string UnknownWordsWarning(const std::vector<erudit::BoardWord>& words);
