// A board with what the move generator needs to know of each empty square,
// kept up to date as moves are played: per square and direction of a move,
// the letters that make a word with the tiles across that direction (the
// cross check, one 64-bit set), and those tiles' score.
#pragma once

#include <array>

#include "erudit/board.h"
#include "erudit/lexicon.h"
#include "erudit/move.h"
#include "erudit/rules.h"

namespace erudit {

/// For a move in one direction over an empty square: the tiles that stand
/// next to it across that direction (above and below it for a move across).
struct CrossCheck {
  LetterSet allowed = kAllLetters;  ///< the letters that make those tiles a word; all when there are none
  int score = 0;                    ///< the tiles' values
  int length = 0;                   ///< how many tiles; 0: no cross word is made there
  friend bool operator==(const CrossCheck&, const CrossCheck&) = default;
};

class Position {
 public:
  /// The lexicon and the rules must outlive the position.
  Position(const Board& board, const Lexicon& lexicon, const Rules& rules);

  const Board& board() const { return board_; }
  const Lexicon& lexicon() const { return *lexicon_; }
  const Rules& rules() const { return *rules_; }

  /// The cross check of an empty square for a move in `direction`.
  const CrossCheck& Cross(Direction direction, int square) const {
    return cross_[static_cast<std::size_t>(direction)][static_cast<std::size_t>(square)];
  }

  /// Puts the move's tiles on the board and updates the cross checks beside
  /// the lines they join, the only ones that change.
  void Play(const Move& move);

  /// The letter of a filled square as words read it (Ё as Е under yoAsYe).
  int LetterAt(int square) const { return Folded(*LetterOf(board_.tiles[square].letter), rules_->yoAsYe); }
  /// What the tile of a filled square scores: its letter's value, 0 for a star.
  int ValueAt(int square) const;

 private:
  void Recompute(Direction direction, int square);

  Board board_;
  const Lexicon* lexicon_;
  const Rules* rules_;
  std::array<std::array<CrossCheck, kSquares>, 2> cross_;
};

/// The step between the squares of a line in `direction`, and across it.
constexpr int Step(Direction direction) { return direction == Direction::kAcross ? 1 : kSize; }
constexpr Direction Across(Direction direction) {
  return direction == Direction::kAcross ? Direction::kDown : Direction::kAcross;
}

/// Whether `square` + `steps` lines up with `square` in `direction` on the board.
bool OnLine(int square, Direction direction, int steps);

}  // namespace erudit
