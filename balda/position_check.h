// What makes a position of Балда no position, found once for the position
// file and the window alike: each check gives a fault with what it concerns
// (a line, a row, a cell, a character), and each program words it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "balda/field.h"

namespace balda {

enum class PositionFault {
  kUtf16,             ///< the text is UTF-16, which the programs do not read
  kMixedEncodings,    ///< neither valid UTF-8 nor Windows-1251 text of a field: `byte` at `column`
  kInvalidUtf8,       ///< `byte` at `column` breaks a UTF-8 position (one with a byte-order mark)
  kNoField,           ///< the first line is empty
  kRowCount,          ///< `count` rows, outside kMinSize to kMaxSize
  kNoEmptyLineAfter,  ///< a square field of `count` rows, then more lines without an empty one
  kNotSquare,         ///< row `row` has `count` cells, the field `size` rows
  kNotALetter,        ///< `cell` holds `character`, no Russian letter
  kNoStartWord,       ///< `cell` of the middle row is empty while letters stand elsewhere
  kPlayedNotALetter,  ///< a played word holds `character`
};

struct PositionError {
  PositionFault fault;
  int line = -1;  ///< of the position's text, from 0; -1 where there are no lines (the window)
  int size = 0;   ///< the field's rows, where known
  int row = -1;
  int cell = -1;
  int count = 0;
  char32_t character = 0;
  unsigned char byte = 0;
  std::size_t column = 0;  ///< of `byte` in its line, from 0
};

/// Puts `byte` (Windows-1251, either case) into `cell` as its capital; a
/// fault when it is no Russian letter.
std::optional<PositionError> PutLetter(Field& field, int cell, unsigned char byte);

/// A fault when letters stand outside a middle row that holds no whole
/// word: letters come only from moves, and moves only after the start word.
std::optional<PositionError> CheckStartWord(const Field& field);

/// Adds the words of `text` (Windows-1251), upper-cased, to `played`: words
/// are separated by any whitespace (a list one word a line, or pasted into
/// one line), commas or semicolons. A fault at the first character that is
/// neither a Russian letter nor a separator.
std::optional<PositionError> AddPlayedWords(std::string_view text, std::vector<std::string>& played);

/// The fault in English, for the command line, in UTF-8: "line 2, cell а2:
/// 'K' is not a Russian letter (a cell holds a letter or '.')".
std::string PositionErrorText(const PositionError& error);

}  // namespace balda
