/*
 * Finds the words made by runs of adjacent tiles. WordsOnBoard reads every run of two or more,
 * across and then down, and UnknownWords keeps those the lexicon lacks, for the warning.
 * WordsOfMove lays a move's new tiles on a copy of the board, then reads the cross word through
 * each new tile. LineThrough is shared by both: it walks back to a run's start, then forward to
 * its end.
 */
#include "erudit/board_words.h"

#include "base/cp1251.h"
#include "base/translation.h"
#include "erudit/board_file.h"
#include "erudit/position.h"

namespace erudit {

namespace {

/// The line of tiles through `square` in `direction`: its first square and letters.
BoardWord LineThrough(const Board& board, int square, Direction direction) {
  const int step = Step(direction);
  int first = 0;
  while (OnLine(square, direction, first - 1) && board.Filled(square + (first - 1) * step)) --first;
  BoardWord line{square + first * step, direction, {}};
  // Reading starts at the run's start and stops at the first empty square or the line's end, so
  // `square` itself is always included.
  for (int at = first; OnLine(square, direction, at) && board.Filled(square + at * step); ++at)
    line.word += board.tiles[static_cast<std::size_t>(square + at * step)].letter;
  return line;
}

}  // namespace

std::vector<BoardWord> WordsOnBoard(const Board& board) {
  std::vector<BoardWord> words;
  for (const Direction direction : {Direction::kAcross, Direction::kDown}) {
    const int step = Step(direction);
    for (int line = 0; line < kSize; ++line) {
      for (int along = 0; along < kSize; ++along) {
        // Across walks row `line`, and down walks column `line`, so one loop serves both
        // directions.
        const int square = direction == Direction::kAcross ? SquareAt(line, along) : SquareAt(along, line);
        // A word begins at a tile with none before it.
        if (!board.Filled(square) || (along > 0 && board.Filled(square - step))) continue;
        BoardWord word = LineThrough(board, square, direction);
        // A lone tile is a run of one and is no word.
        if (word.word.size() >= 2) words.push_back(std::move(word));
      }
    }
  }
  return words;
}

std::vector<BoardWord> UnknownWords(const Board& board, const Lexicon& lexicon) {
  std::vector<BoardWord> unknown;
  for (BoardWord& word : WordsOnBoard(board)) {
    if (!lexicon.Contains(word.word)) unknown.push_back(std::move(word));
  }
  return unknown;
}

std::string UnknownWordWarning(const BoardWord& word) {
  return SquareLabel(word.start) + ": " + word.word +
         cp1251::FromUtf8(word.direction == Direction::kAcross ? _(" (across)") : _(" (down)")) +
         cp1251::FromUtf8(_(" is no word of the dictionary"));
}

std::vector<std::string> WordsOfMove(const Board& before, const Move& move) {
  // A copy is taken so `before` stays unchanged; the new tiles overwrite squares in the copy.
  Board after = before;
  for (int i = 0; i < move.placedCount; ++i) {
    const PlacedTile& placed = move.placed[static_cast<std::size_t>(i)];
    after.tiles[placed.square] = placed.tile;
  }
  // The main word is taken from the move as it stands, not read back from the board.
  std::vector<std::string> words = {move.word};
  for (int i = 0; i < move.placedCount; ++i) {
    // Each cross word runs across the move's direction. A new tile with no neighbours that way
    // gives a one-letter run, which is dropped below.
    BoardWord cross =
        LineThrough(after, move.placed[static_cast<std::size_t>(i)].square, Across(move.direction));
    if (cross.word.size() >= 2) words.push_back(std::move(cross.word));
  }
  return words;
}

}  // namespace erudit
