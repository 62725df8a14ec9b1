// The Эрудит board as its window draws it on a paint box: where each square
// lies, the premium squares coloured and marked ("3С" triples the word, "2Б"
// doubles the letter: the colour is not the only cue), the tiles (a star's
// with its own mark), the tiles of the move chosen, and the square the
// player types into.
#pragma once

#include <optional>
#include <string_view>

#include "erudit/board.h"
#include "erudit/move.h"
#include "erudit/rules.h"
#include "platform/paint_box.h"

namespace erudit_view {

inline constexpr int kSquareSide = 30;
/// Room left and above the squares for the numbers of the columns and rows.
inline constexpr int kMargin = 22;
/// The side of the drawn board, the squares' last line included.
inline constexpr int kBoardSide = kMargin + erudit::kSize * kSquareSide + 1;

inline constexpr TColor kPlainColor = 0x00D8EEF5;
inline constexpr TColor kTileColor = 0x0090E0FF;
inline constexpr TColor kShownMoveColor = 0x0090F090;  ///< the tiles of the move chosen
inline constexpr TColor kStarLetterColor = 0x000000C0;
inline constexpr TColor kCursorColor = 0x00C00000;

/// The square under (x, y) of the box, or nothing off the squares.
std::optional<int> SquareUnder(int x, int y);
/// The left and top of a square's place in the box.
int SquareLeft(int square);
int SquareTop(int square);

/// How a premium square is coloured and what it says while it is empty.
TColor PremiumColor(erudit::Premium premium);
std::string_view PremiumMark(erudit::Premium premium);

/// What the board shows.
struct BoardPicture {
  const erudit::Board& board;
  const erudit::PremiumMap& premiums;
  const erudit::Move* shownMove = nullptr;  ///< its tiles drawn where they would go
  int cursor = erudit::kCentre;             ///< the square typed into
  bool typingDown = false;                  ///< the cursor steps down as letters are typed, else right
  bool starNext = false;                    ///< the next letter typed is a star's
};

void DrawBoard(TCanvas& canvas, const BoardPicture& picture);

}  // namespace erudit_view
