/*
 * Turns the written form of a board into a Board and back. Parsing goes through stages in order:
 * lines in Windows-1251, then the row count, each row's length, each square's character, and last
 * the position check of CheckTiles. Each stage stops at its first fault, with a message naming the
 * line or square. SquareLabel names squares in these messages, and BoardText writes a board back
 * in the same notation.
 */
#include "erudit/board_file.h"

#include <vector>

#include "base/character_names.h"
#include "base/cp1251.h"
#include "base/translation.h"
#include "game/text_lines.h"

namespace erudit {

namespace {

/// Windows-1251 small letters: а-я and ё.
bool IsSmallLetter(unsigned char byte) { return byte == 0xB8 || byte >= 0xE0; }

}  // namespace

std::string SquareLabel(int square) {
  return cp1251::FromUtf8(_("line ")) + std::to_string(square / kSize + 1) +
         cp1251::FromUtf8(_(", square ")) + std::to_string(square % kSize + 1);
}

std::optional<Board> ParseBoard(std::string_view text, std::string& error) {
  auto lines = Cp1251Lines(text, error);
  // When the text cannot be read as lines, the error set by Cp1251Lines is passed on as it stands.
  if (!lines) return std::nullopt;
  // Spaces and tabs between squares say nothing; blank lines after the board neither.
  std::vector<std::string> rows;
  for (const std::string& line : *lines) {
    std::string row;
    for (const char c : line) {
      // Removing spaces and tabs before counting lets a row like "А . Б" count as 3 squares.
      if (c != ' ' && c != '\t') row += c;
    }
    rows.push_back(std::move(row));
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  // Trailing blank lines are dropped before this count, so a final newline does not matter. A
  // blank line inside the board still counts as a row, and the row check below rejects it with 0
  // squares.
  if (rows.size() != kSize) {
    error = cp1251::FromUtf8(_("the board has ")) + std::to_string(rows.size()) +
            cp1251::FromUtf8(_(" lines, but a board has ")) + std::to_string(kSize) +
            cp1251::FromUtf8(_(" rows of ")) + std::to_string(kSize) + cp1251::FromUtf8(_(" squares"));
    return std::nullopt;
  }
  Board board;
  for (int row = 0; row < kSize; ++row) {
    const std::string& cells = rows[static_cast<std::size_t>(row)];
    if (cells.size() != kSize) {
      error = LineLabel(static_cast<std::size_t>(row)) + cp1251::FromUtf8(_(": the row has ")) +
              std::to_string(cells.size()) + cp1251::FromUtf8(_(" squares, but a row has ")) +
              std::to_string(kSize);
      return std::nullopt;
    }
    for (int column = 0; column < kSize; ++column) {
      const auto byte = static_cast<unsigned char>(cells[static_cast<std::size_t>(column)]);
      // '.' leaves the square as the default empty Tile.
      if (byte == '.') continue;
      // Case decides only the star flag. The tile always keeps the capital, so "а" and "А" both
      // store the same letter, and only "а" marks a star.
      const char capital = static_cast<char>(cp1251::UpperByte(byte));
      if (!LetterOf(capital)) {
        error = SquareLabel(SquareAt(row, column)) + ": " + CharacterInCp1251Message(byte) +
                cp1251::FromUtf8(
                    _(" is no letter (a square holds '.', a capital for a tile, a small letter for a star)"));
        return std::nullopt;
      }
      board.tiles[SquareAt(row, column)] = Tile{capital, IsSmallLetter(byte)};
    }
  }
  // The position is checked only after the board's shape and characters pass, because CheckTiles
  // needs a whole board.
  if (const auto problem = CheckTiles(board)) {
    error = SquareLabel(problem->square) +
            cp1251::FromUtf8(
                problem->fault == TilesFault::kCentreEmpty
                    ? _(": the centre is empty, but tiles stand on the board: the first move covers it")
                    : _(": the tile stands apart from the rest: every tile is joined to the centre's"));
    return std::nullopt;
  }
  return board;
}

std::string BoardText(const Board& board) {
  std::string text;
  for (int square = 0; square < kSquares; ++square) {
    const Tile& tile = board.tiles[square];
    // This reverses ParseBoard. An empty square is written '.', a star is written as its small
    // letter via SmallOf, and any other tile as its capital.
    text += tile.letter == 0 ? '.' : tile.star ? SmallOf(tile.letter) : tile.letter;
    // A newline follows each square in the last column, so there are 15 lines of 15 characters.
    if (square % kSize == kSize - 1) text += '\n';
  }
  return text;
}

}  // namespace erudit
