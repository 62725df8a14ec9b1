// Fields on which a plain chain trace walks without end: one region of a
// single letter, cut off by the start word, and a word of that letter
// longer than the region holds (or exactly as long), so that every
// self-avoiding walk of the region is a way to try.
#pragma once

#include <string>

#include "balda/field.h"

namespace balda_testing {

inline constexpr char kA = static_cast<char>(0xC0);  // А
inline constexpr char kB = static_cast<char>(0xC1);  // Б

struct HostileField {
  balda::Field field;
  std::string word;  ///< the one word of the dictionary
};

/// A field of `size` rows of А with a start word of Б and its top left cell
/// empty; the word is А as many times as the region above the start word
/// has cells, plus `extra` (1: it cannot lie there; 0: it just fits).
inline HostileField RegionOfOneLetter(int size, int extra) {
  balda::Field field = balda::Field::Empty(size);
  for (int cell = 1; cell < field.CellCount(); ++cell) {
    field.cells[static_cast<std::size_t>(cell)] = cell / size == field.MiddleRow() ? kB : kA;
  }
  const int region = field.MiddleRow() * size;
  return {field, std::string(static_cast<std::size_t>(region + extra), kA)};
}

}  // namespace balda_testing
