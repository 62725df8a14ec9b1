// The words a board holds, and those a move makes: for the warning about
// words the dictionary lacks, and for listing a move's words.
#pragma once

#include <string>
#include <vector>

#include "erudit/board.h"
#include "erudit/lexicon.h"
#include "erudit/move.h"

namespace erudit {

struct BoardWord {
  int start = 0;  ///< the square of its first letter
  Direction direction = Direction::kAcross;
  std::string word;  ///< as its tiles read, Windows-1251 capitals
};

/// Every line of two or more tiles, across row by row, then down column by column.
std::vector<BoardWord> WordsOnBoard(const Board& board);

/// The words on the board that are no words of the lexicon.
std::vector<BoardWord> UnknownWords(const Board& board, const Lexicon& lexicon);

/// "line 8, square 7: КРТ (across) is no word of the dictionary", Windows-1251.
std::string UnknownWordWarning(const BoardWord& word);

/// The words `move` makes on `before`: the main word first, then the cross
/// word of each new tile that makes one, in the order of the tiles.
std::vector<std::string> WordsOfMove(const Board& before, const Move& move);

}  // namespace erudit
