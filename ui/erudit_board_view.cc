/*
 * Places and paints the Эрудит board. A square numbered row by row lies at column square % kSize
 * and row square / kSize, with squares kSquareSide pixels apart after kMargin. DrawBoard paints in
 * layers, each over the last: a white ground with the row and column numbers in the margin; a grey
 * block whose uncovered pixels form the lines; each square, filled with its tile or its premium
 * colour and mark; the chosen move's tiles; and finally the cursor on top. SquareUnder inverts the
 * placement for mouse clicks.
 */
#include "ui/erudit_board_view.h"

#include <string>

#include "base/cp1251_literal.h"

namespace erudit_view {

namespace {

using erudit::kSize;
using erudit::Premium;

constexpr TColor kLineColor = 0x00808080;
constexpr TColor kTextColor = 0;
constexpr TColor kWhite = 0x00FFFFFF;

/// Draws `text` centred in the square's place.
void CentredText(TCanvas& canvas, int square, std::string_view text) {
  // Centred by offsetting half the spare room: text 10 pixels wide sits (30 - 10) / 2 = 10 pixels
  // in.
  canvas.TextOut(SquareLeft(square) + (kSquareSide - canvas.TextWidth(text)) / 2,
                 SquareTop(square) + (kSquareSide - canvas.TextHeight(text)) / 2, text);
}

/// A square's inside, within the lines around it.
void FillSquare(TCanvas& canvas, int square, TColor color) {
  const int left = SquareLeft(square), top = SquareTop(square);
  canvas.SetBrushColor(color);
  // Starting one pixel in leaves the grey beneath showing on the left and top as the square's
  // lines.
  canvas.FillRect(left + 1, top + 1, left + kSquareSide, top + kSquareSide);
}

/// A tile: its letter, and a star's mark in the corner.
void DrawTile(TCanvas& canvas, int square, const erudit::Tile& tile, TColor color) {
  FillSquare(canvas, square, color);
  canvas.SetFontColor(tile.star ? kStarLetterColor : kTextColor);
  // A one-byte view of the tile's letter.
  CentredText(canvas, square, std::string_view(&tile.letter, 1));
  if (tile.star)
    canvas.TextOut(SquareLeft(square) + kSquareSide - canvas.TextWidth("*") - 2, SquareTop(square), "*");
}

}  // namespace

std::optional<int> SquareUnder(int x, int y) {
  if (x < kMargin || y < kMargin) return std::nullopt;
  // Integer division picks the square: x = 87 gives column (87 - 22) / 30 = 2.
  const int column = (x - kMargin) / kSquareSide, row = (y - kMargin) / kSquareSide;
  if (column >= kSize || row >= kSize) return std::nullopt;
  return erudit::SquareAt(row, column);
}

// Column 2 lies at 22 + 2 * 30 = 82.
int SquareLeft(int square) { return kMargin + square % kSize * kSquareSide; }

int SquareTop(int square) { return kMargin + square / kSize * kSquareSide; }

TColor PremiumColor(Premium premium) {
  switch (premium) {
    case Premium::kTripleWord:
      return 0x003C3CD8;
    case Premium::kDoubleWord:
      return 0x00B4A0F5;
    case Premium::kTripleLetter:
      return 0x00D27832;
    case Premium::kDoubleLetter:
      return 0x00F0D2A0;
    case Premium::kNone:
      break;
  }
  // kNone, and any value outside the listed ones, gets the plain colour.
  return kPlainColor;
}

std::string_view PremiumMark(Premium premium) {
  switch (premium) {
    case Premium::kTripleWord:
      return "3С"_cp1251;
    case Premium::kDoubleWord:
      return "2С"_cp1251;
    case Premium::kTripleLetter:
      return "3Б"_cp1251;
    case Premium::kDoubleLetter:
      return "2Б"_cp1251;
    case Premium::kNone:
      break;
  }
  // Plain squares have no mark, so CentredText draws nothing there.
  return "";
}

void DrawBoard(TCanvas& canvas, const BoardPicture& picture) {
  canvas.SetBrushColor(kWhite);
  canvas.FillRect(0, 0, kBoardSide, kBoardSide);
  canvas.SetFontColor(kTextColor);
  for (int i = 0; i < kSize; ++i) {
    const std::string number = std::to_string(i + 1);
    // Column 0's number is centred at 22 + 15 = 37. The same number labels row 0 at that height,
    // right-aligned 3 pixels before the squares.
    const int middle = kMargin + i * kSquareSide + kSquareSide / 2;
    canvas.TextOut(middle - canvas.TextWidth(number) / 2, 2, number);
    canvas.TextOut(kMargin - 3 - canvas.TextWidth(number), middle - canvas.TextHeight(number) / 2, number);
  }
  // The lines between the squares, then each square inside them.
  canvas.SetBrushColor(kLineColor);
  canvas.FillRect(kMargin, kMargin, kBoardSide, kBoardSide);
  for (int square = 0; square < erudit::kSquares; ++square) {
    const erudit::Tile& tile = picture.board.tiles[static_cast<std::size_t>(square)];
    // A letter of 0 means the square is empty.
    if (tile.letter != 0) {
      DrawTile(canvas, square, tile, kTileColor);
      continue;
    }
    const Premium premium = picture.premiums[static_cast<std::size_t>(square)];
    FillSquare(canvas, square, PremiumColor(premium));
    // Light text on the dark squares, dark on the light ones.
    const bool dark = premium == Premium::kTripleWord || premium == Premium::kTripleLetter;
    canvas.SetFontColor(dark ? kWhite : kTextColor);
    CentredText(canvas, square, PremiumMark(premium));
  }
  if (picture.shownMove != nullptr) {
    for (int i = 0; i < picture.shownMove->placedCount; ++i) {
      const erudit::PlacedTile& placed = picture.shownMove->placed[static_cast<std::size_t>(i)];
      // The chosen move's tiles are drawn over the squares they would fill, in their own colour,
      // without changing the board.
      DrawTile(canvas, placed.square, placed.tile, kShownMoveColor);
    }
  }
  // The cursor: a frame two pixels wide, a bar on the side it steps to, and
  // a star's mark while the next letter is a star's.
  const int left = SquareLeft(picture.cursor), top = SquareTop(picture.cursor);
  // One pixel past the square's side, so the frame covers the lines around the square.
  const int right = left + kSquareSide + 1, bottom = top + kSquareSide + 1;
  canvas.SetPenColor(kCursorColor);
  canvas.FrameRect(left, top, right, bottom);
  canvas.FrameRect(left + 1, top + 1, right - 1, bottom - 1);
  canvas.SetBrushColor(kCursorColor);
  if (picture.typingDown) {
    // A 4-pixel bar along the bottom when typing down, along the right side otherwise.
    canvas.FillRect(left, bottom - 4, right, bottom);
  } else {
    canvas.FillRect(right - 4, top, right, bottom);
  }
  if (picture.starNext) {
    canvas.SetFontColor(kStarLetterColor);
    canvas.TextOut(left + 3, top + 1, "*");
  }
}

}  // namespace erudit_view
