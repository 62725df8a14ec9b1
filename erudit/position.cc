/*
 * Keeps a CrossCheck for every empty square and each move direction. It holds the letters that
 * would turn the run of tiles across that direction into a lexicon word, and the summed value of
 * those tiles. The constructor computes this for each empty square. Play then puts tiles and
 * recomputes only the empty squares at the two ends of each run through a new tile. Checks of
 * squares that are now filled are left as they were.
 */
#include "erudit/position.h"

#include <bit>

namespace erudit {

// steps moves along the direction's axis. For kAcross only the column changes, so square 14
// (column 15) with steps 1 gives column 16, which is off the board even though square 15 exists in
// the next row.
bool OnLine(int square, Direction direction, int steps) {
  const int row = square / kSize, column = square % kSize;
  const int along = (direction == Direction::kAcross ? column : row) + steps;
  return along >= 0 && along < kSize;
}

Position::Position(const Board& board, const Lexicon& lexicon, const Rules& rules)
    : board_(board), lexicon_(&lexicon), rules_(&rules) {
  for (const Direction direction : {Direction::kAcross, Direction::kDown}) {
    for (int square = 0; square < kSquares; ++square) {
      if (!board_.Filled(square)) Recompute(direction, square);
    }
  }
}

int Position::ValueAt(int square) const {
  const Tile& tile = board_.tiles[square];
  return tile.star ? 0 : rules_->values.Of(static_cast<unsigned char>(tile.letter));
}

void Position::Recompute(Direction direction, int square) {
  // The tiles across the move's direction: before the square, then after it.
  const Direction across = Across(direction);
  const int step = Step(across);
  int before = 0, after = 0;
  while (OnLine(square, across, -(before + 1)) && board_.Filled(square - (before + 1) * step)) ++before;
  while (OnLine(square, across, after + 1) && board_.Filled(square + (after + 1) * step)) ++after;
  CrossCheck check;
  check.length = before + after;
  if (check.length > 0) {
    int beforeLetters[kSize], afterLetters[kSize];
    for (int i = 0; i < before; ++i) beforeLetters[i] = LetterAt(square - (before - i) * step);
    for (int i = 0; i < after; ++i) afterLetters[i] = LetterAt(square + (i + 1) * step);
    check.allowed = 0;
    // A letter is allowed when the path of the tiles before, then the letter, then the tiles after
    // ends on a word. The prefix is walked once and each child letter is tried with the suffix.
    // For example, К above and Т below admit О if the lexicon holds КОТ.
    const Lexicon::Node prefix =
        lexicon_->Walk(lexicon_->Root(), beforeLetters, static_cast<std::size_t>(before));
    if (prefix != Lexicon::kNone) {
      for (LetterSet rest = lexicon_->Children(prefix); rest != 0; rest &= rest - 1) {
        const int letter = std::countr_zero(rest);
        const Lexicon::Node end =
            lexicon_->Walk(lexicon_->Child(prefix, letter), afterLetters, static_cast<std::size_t>(after));
        if (end != Lexicon::kNone && lexicon_->IsWord(end)) check.allowed |= Only(letter);
      }
    }
    // The neighbours' values are summed, skipping i = 0, the empty square itself; a star adds 0
    // through ValueAt.
    for (int i = -before; i <= after; ++i) {
      if (i != 0) check.score += ValueAt(square + i * step);
    }
  }
  cross_[static_cast<std::size_t>(direction)][static_cast<std::size_t>(square)] = check;
}

void Position::Play(const Move& move) {
  for (int i = 0; i < move.placedCount; ++i) {
    const PlacedTile& placed = move.placed[static_cast<std::size_t>(i)];
    board_.tiles[placed.square] = placed.tile;
  }
  // An empty square's check for one direction reads the line across it: it
  // changes where that line now holds a new tile, at the line's two ends.
  for (int i = 0; i < move.placedCount; ++i) {
    const int square = move.placed[static_cast<std::size_t>(i)].square;
    for (const Direction direction : {Direction::kAcross, Direction::kDown}) {
      const Direction across = Across(direction);
      for (const int sign : {-1, 1}) {
        int steps = sign;
        while (OnLine(square, across, steps) && board_.Filled(square + steps * Step(across))) steps += sign;
        if (OnLine(square, across, steps)) Recompute(direction, square + steps * Step(across));
      }
    }
  }
}

}  // namespace erudit
