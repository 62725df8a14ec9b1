// The engine: every legal move of a position and a rack, scored, best first.
//
// Appel and Jacobson's generation on the DAWG: in each line, from each
// anchor (an empty square beside a tile, or the centre of an empty board),
// left parts are walked from the lexicon's root over the free squares
// before the anchor, then each is extended to the right through the anchor
// while the squares' cross checks and the rack allow. A left part never
// covers another anchor, so each move is made once in its direction, from
// the first anchor it covers; a star is tried beside the real tile on every
// letter. The score is summed on the way, so a move costs nothing more when
// it is found.
#pragma once

#include <vector>

#include "erudit/board.h"
#include "erudit/move.h"
#include "erudit/position.h"

namespace erudit {

/// Every legal move of `rack` on the position, each once, in the order of
/// MoveBefore. A move of one tile takes the direction of its longer word,
/// across on a tie.
std::vector<Move> GenerateMoves(const Position& position, const Rack& rack);

}  // namespace erudit
