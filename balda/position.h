// A position of Балда as a player writes it down: the field, row by row
// (a letter, or '.' for an empty cell), then after an empty line the words
// already played, one a line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "balda/field.h"

namespace balda {

struct Position {
  Field field;
  std::vector<std::string> played;  ///< Windows-1251 capitals, as listed
};

/// An empty cell of the middle row when letters stand outside it: letters
/// come only from moves, and moves only after the start word. Nothing when
/// the field is a position a game can reach.
std::optional<int> GapInStartWord(const Field& field);

/// Reads a position from the bytes of a file, in UTF-8 or Windows-1251 (told
/// as a dictionary's encoding is). Letters are upper-cased; spaces and tabs
/// between cells are ignored. On a fault returns nothing and sets `error`
/// to a message (Windows-1251) that says what is wrong and on which line.
std::optional<Position> ParsePosition(std::string_view text, std::string& error);

}  // namespace balda
