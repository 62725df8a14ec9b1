// The dictionary's words that might be played on a field: those made of the
// field's letters and one more, found by the fast scan with one blank.
#pragma once

#include <string>
#include <vector>

#include "balda/field.h"
#include "balda/move_search.h"
#include "search/dictionary_scan.h"

namespace balda {

struct Candidates {
  std::vector<std::string> words;  ///< Windows-1251, in dictionary order
  ScanResult scan;
};

/// Runs `dictionary` (open) for the words of `field`'s letters and one
/// blank; with `yoAsYe`, Ё and Е are one letter.
Candidates ScanCandidates(DictionaryScan& dictionary, const Field& field, bool yoAsYe);

/// The moves of a position, best first, from an open dictionary; `scan`
/// tells whether the dictionary was read to its end.
struct MoveList {
  std::vector<Move> moves;
  ScanResult scan;
};
MoveList FindMoves(DictionaryScan& dictionary, const Field& field, const std::vector<std::string>& played,
                   const Rules& rules);

}  // namespace balda
