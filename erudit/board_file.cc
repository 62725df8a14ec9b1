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

/// The first square not joined by tiles, side to side, to the centre's;
/// nothing when every tile is.
std::optional<int> ApartFromCentre(const Board& board) {
  std::array<bool, kSquares> reached{};
  std::vector<int> stack = {kCentre};
  reached[kCentre] = true;
  while (!stack.empty()) {
    const int square = stack.back();
    stack.pop_back();
    const int row = square / kSize, column = square % kSize;
    const int next[4][2] = {{row - 1, column}, {row + 1, column}, {row, column - 1}, {row, column + 1}};
    for (const auto& [r, c] : next) {
      if (r < 0 || r >= kSize || c < 0 || c >= kSize) continue;
      const int n = SquareAt(r, c);
      if (!reached[n] && board.Filled(n)) {
        reached[n] = true;
        stack.push_back(n);
      }
    }
  }
  for (int square = 0; square < kSquares; ++square) {
    if (board.Filled(square) && !reached[square]) return square;
  }
  return std::nullopt;
}

}  // namespace

std::string SquareLabel(int square) {
  return cp1251::FromUtf8(_("line ")) + std::to_string(square / kSize + 1) +
         cp1251::FromUtf8(_(", square ")) + std::to_string(square % kSize + 1);
}

std::optional<Board> ParseBoard(std::string_view text, std::string& error) {
  auto lines = Cp1251Lines(text, error);
  if (!lines) return std::nullopt;
  // Spaces and tabs between squares say nothing; blank lines after the board neither.
  std::vector<std::string> rows;
  for (const std::string& line : *lines) {
    std::string row;
    for (const char c : line) {
      if (c != ' ' && c != '\t') row += c;
    }
    rows.push_back(std::move(row));
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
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
      if (byte == '.') continue;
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
  if (!board.IsEmpty() && !board.Filled(kCentre)) {
    error =
        SquareLabel(kCentre) +
        cp1251::FromUtf8(_(": the centre is empty, but tiles stand on the board: the first move covers it"));
    return std::nullopt;
  }
  if (const auto apart = ApartFromCentre(board)) {
    error =
        SquareLabel(*apart) +
        cp1251::FromUtf8(_(": the tile stands apart from the rest: every tile is joined to the centre's"));
    return std::nullopt;
  }
  return board;
}

std::string BoardText(const Board& board) {
  std::string text;
  for (int square = 0; square < kSquares; ++square) {
    const Tile& tile = board.tiles[square];
    text += tile.letter == 0 ? '.' : tile.star ? SmallOf(tile.letter) : tile.letter;
    if (square % kSize == kSize - 1) text += '\n';
  }
  return text;
}

}  // namespace erudit
