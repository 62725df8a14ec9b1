// A position of Балда as a player writes it down: the field, row by row
// (a letter, or '.' for an empty cell), then after an empty line the words
// already played.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "balda/field.h"
#include "balda/position_check.h"

namespace balda {

struct Position {
  Field field;
  std::vector<std::string> played;  ///< Windows-1251 capitals, as listed
};

/// Reads a position from the bytes of a file, in UTF-8 or Windows-1251 (told
/// as a dictionary's encoding is; a file that is valid as neither, or UTF-16,
/// is refused as such). Lines end with LF, CR LF or CR alone. Letters are
/// upper-cased; whitespace between cells is ignored; the played words are
/// separated as AddPlayedWords says. On a fault returns nothing and sets
/// `error`.
std::optional<Position> ParsePosition(std::string_view text, PositionError& error);

/// The same, with the fault's text (PositionErrorText, UTF-8) in `error`.
std::optional<Position> ParsePosition(std::string_view text, std::string& error);

}  // namespace balda
