/*
 * Checks whether the board's tiles make a playable position, by a flood fill from the centre
 * through side-by-side neighbours. Also reads a rack typed as letters and stars into counts per
 * letter. Board::IsEmpty lets CheckTiles accept the empty board of a game's start.
 */
#include "erudit/board.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "base/character_names.h"
#include "base/cp1251.h"
#include "base/translation.h"

namespace erudit {

bool Board::IsEmpty() const {
  // Letter 0 is the only mark of an empty square; a star has its letter set, so it counts as
  // filled.
  return std::none_of(tiles.begin(), tiles.end(), [](const Tile& tile) { return tile.letter != 0; });
}

std::optional<TilesProblem> CheckTiles(const Board& board) {
  // An empty board is a position: it is the board before the first move.
  if (board.IsEmpty()) return std::nullopt;
  // The fill starts at the centre, so the centre is checked first; a board whose tiles all stand
  // elsewhere reports the centre's square.
  if (!board.Filled(kCentre)) return TilesProblem{TilesFault::kCentreEmpty, kCentre};
  // The tiles reached from the centre's, side to side.
  std::array<bool, kSquares> reached{};
  // A square is marked reached before it is pushed, so each one is pushed at most once.
  std::vector<int> stack = {kCentre};
  reached[kCentre] = true;
  while (!stack.empty()) {
    const int square = stack.back();
    stack.pop_back();
    const int row = square / kSize, column = square % kSize;
    const int next[4][2] = {{row - 1, column}, {row + 1, column}, {row, column - 1}, {row, column + 1}};
    for (const auto& [r, c] : next) {
      // Neighbours are bounded by row and column, not by square number, so column 14's right
      // neighbour is skipped rather than taken as the next row's first square.
      if (r < 0 || r >= kSize || c < 0 || c >= kSize) continue;
      const int n = SquareAt(r, c);
      if (!reached[n] && board.Filled(n)) {
        reached[n] = true;
        stack.push_back(n);
      }
    }
  }
  // Scanning in square order makes the reported tile the first unjoined one in reading order.
  for (int square = 0; square < kSquares; ++square) {
    if (board.Filled(square) && !reached[square]) return TilesProblem{TilesFault::kApart, square};
  }
  return std::nullopt;
}

// The sum starts from the stars: "ААБ*" gives 2 + 1 + 1 star = 4.
int Rack::Size() const { return std::accumulate(counts.begin(), counts.end(), stars); }

std::optional<Rack> ParseRack(std::string_view text, std::string& error) {
  Rack rack;
  for (const char c : text) {
    // Small letters are raised to capitals before LetterOf, so "а" and "А" add to the same count.
    if (c == '*') {
      ++rack.stars;
    } else if (const auto letter =
                   LetterOf(static_cast<char>(cp1251::UpperByte(static_cast<unsigned char>(c))))) {
      ++rack.counts[static_cast<std::size_t>(*letter)];
    } else {
      error = cp1251::FromUtf8(_("the rack holds ")) +
              CharacterInCp1251Message(static_cast<unsigned char>(c)) +
              cp1251::FromUtf8(_(", which is no tile (a rack holds Russian letters and * for a star)"));
      return std::nullopt;
    }
  }
  const int size = rack.Size();
  // The size is checked after counting: empty text gives 0 and fails, and so do 8 tiles.
  if (size < 1 || size > kRackSize) {
    error = cp1251::FromUtf8(_("the rack has ")) + std::to_string(size) +
            cp1251::FromUtf8(_(" tiles, but it holds 1 to ")) + std::to_string(kRackSize);
    return std::nullopt;
  }
  return rack;
}

}  // namespace erudit
