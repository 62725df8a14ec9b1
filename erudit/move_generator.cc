#include "erudit/move_generator.h"

#include <algorithm>
#include <bit>

namespace erudit {

namespace {

/// One square of the line being searched, as the search reads it.
struct LineSquare {
  int square = 0;
  int letter = -1;  // a tile's letter as words read it, or -1 when empty
  char shown = 0;   // the tile's letter as written
  bool star = false;
  int value = 0;  // a tile's score
  bool anchor = false;
  int letterFactor = 1, wordFactor = 1;
  CrossCheck cross;
};

/// A tile taken from the rack for one letter of a word.
enum class RackTile : std::uint8_t { kTile, kYoTile, kStar };

/// The score of the move so far.
struct Tally {
  int main = 0;        // the main word's letters, premiums applied
  int factor = 1;      // the main word's word premiums
  int crossWords = 0;  // the cross words made, premiums applied
};

class Generator {
 public:
  Generator(const Position& position, const Rack& rack, std::vector<Move>& moves)
      : position_(position),
        lexicon_(position.lexicon()),
        rules_(position.rules()),
        rack_(rack),
        moves_(moves) {
    for (int letter = 0; letter < kLetterCount; ++letter)
      values_[static_cast<std::size_t>(letter)] =
          rules_.values.Of(static_cast<unsigned char>(CapitalOf(letter)));
    tiles_ = rack.Size();
    for (int letter = 0; letter < kLetterCount; ++letter) {
      if (rack.counts[static_cast<std::size_t>(letter)] > 0) {
        rackLetters_ |= Only(Folded(letter, rules_.yoAsYe));
        tileLetters_ |= Only(letter);
      }
    }
    if (rack.stars > 0) rackLetters_ = kAllLetters;
    emptyBoard_ = position.board().IsEmpty();
  }

  void Line(Direction direction, int line) {
    direction_ = direction;
    ReadLine(line);
    for (int anchor = 0; anchor < kSize; ++anchor) {
      if (line_[anchor].anchor) FromAnchor(anchor);
    }
  }

 private:
  void ReadLine(int line) {
    const Board& board = position_.board();
    for (int i = 0; i < kSize; ++i) {
      LineSquare& s = line_[i];
      s.square = direction_ == Direction::kAcross ? SquareAt(line, i) : SquareAt(i, line);
      const Tile& tile = board.tiles[s.square];
      s.shown = tile.letter;
      s.star = tile.star;
      if (tile.letter != 0) {
        s.letter = position_.LetterAt(s.square);
        s.value = position_.ValueAt(s.square);
        s.anchor = false;
        continue;
      }
      s.letter = -1;
      s.cross = position_.Cross(direction_, s.square);
      const Premium premium = rules_.premiums[s.square];
      s.letterFactor = LetterFactor(premium);
      s.wordFactor = WordFactor(premium);
      s.anchor = emptyBoard_ ? s.square == kCentre : s.cross.length > 0;
    }
    // A square with a tile before or after it along the line is an anchor too.
    for (int i = 0; i < kSize && !emptyBoard_; ++i) {
      if (line_[i].letter >= 0) continue;
      if ((i > 0 && line_[i - 1].letter >= 0) || (i + 1 < kSize && line_[i + 1].letter >= 0))
        line_[i].anchor = true;
    }
  }

  void FromAnchor(int anchor) {
    anchor_ = anchor;
    placedCount_ = 0;
    if (anchor > 0 && line_[anchor - 1].letter >= 0) {
      // The tiles before the anchor begin every word through it.
      int start = anchor - 1;
      while (start > 0 && line_[start - 1].letter >= 0) --start;
      Lexicon::Node node = lexicon_.Root();
      Tally tally;
      for (int i = start; i < anchor && node != Lexicon::kNone; ++i) {
        node = lexicon_.Child(node, line_[i].letter);
        Put(i, line_[i].shown, line_[i].star);
        tally.main += line_[i].value;
      }
      if (node == Lexicon::kNone) return;
      start_ = start;
      ExtendRight(node, anchor, tally);
      return;
    }
    // Free squares before the anchor: no tile beside them, no anchor among them.
    int free = 0;
    while (free < anchor && !line_[anchor - free - 1].anchor) ++free;
    anchorLetters_ = line_[anchor].cross.allowed & rackLetters_;
    tileAfterAnchor_ = anchor + 1 < kSize ? line_[anchor + 1].letter : -1;
    if (anchorLetters_ != 0) LeftPart(lexicon_.Root(), 0, std::min(free, tiles_ - 1));
  }

  // A left part of `length` letters ends before the anchor: it is laid out
  // and extended, then grown by one letter while `limit` allows.
  void LeftPart(Lexicon::Node node, int length, int limit) {
    start_ = anchor_ - length;
    Tally tally;
    placedCount_ = 0;
    for (int i = 0; i < length; ++i) {
      const int at = start_ + i;
      const LeftLetter& left = left_[i];
      PushPlaced(at, left.rackTile, left.letter);
      tally.main += TileValue(left.letter, left.rackTile) * line_[at].letterFactor;
      tally.factor *= line_[at].wordFactor;
    }
    ExtendRight(node, anchor_, tally);
    if (length == limit) return;
    lexicon_.ForEachChild(node, Puttable(), [&](int letter, Lexicon::Node child) {
      // A longer left part is worth making only if a letter the anchor
      // takes can follow it, and then the tile after the anchor.
      if ((lexicon_.Ahead(child, limit - length - 1) & anchorLetters_) == 0) return;
      if (tileAfterAnchor_ >= 0 && !Has(lexicon_.Ahead(child, limit - length), tileAfterAnchor_)) return;
      ForEachRackTile(letter, [&](RackTile rackTile) {
        left_[length] = {letter, rackTile};
        LeftPart(child, length + 1, limit);
      });
    });
  }

  void ExtendRight(Lexicon::Node node, int at, Tally tally) {
    if (at < kSize && line_[at].letter >= 0) {
      const Lexicon::Node child = lexicon_.Child(node, line_[at].letter);
      if (child == Lexicon::kNone) return;
      Put(at, line_[at].shown, line_[at].star);
      tally.main += line_[at].value;
      ExtendRight(child, at + 1, tally);
      return;
    }
    if (at > anchor_ && lexicon_.IsWord(node)) Record(at, tally);
    if (at == kSize) return;
    const LineSquare& square = line_[at];
    const LetterSet letters = square.cross.allowed & Puttable();
    if (letters == 0) return;
    lexicon_.ForEachChild(node, letters, [&](int letter, Lexicon::Node child) {
      ForEachRackTile(letter, [&](RackTile rackTile) {
        const int value = TileValue(letter, rackTile) * square.letterFactor;
        Tally next = tally;
        next.main += value;
        next.factor *= square.wordFactor;
        if (square.cross.length > 0) next.crossWords += (square.cross.score + value) * square.wordFactor;
        PushPlaced(at, rackTile, letter);
        ExtendRight(child, at + 1, next);
        --placedCount_;
      });
    });
  }

  // Calls `visit` with each kind of rack tile that can stand for `letter`,
  // taken out of the rack for the call.
  template <class Visit>
  void ForEachRackTile(int letter, Visit visit) {
    if (rack_.counts[static_cast<std::size_t>(letter)] > 0) {
      Take(letter);
      visit(RackTile::kTile);
      Return(letter);
    }
    if (rules_.yoAsYe && letter == kYe && rack_.counts[kYo] > 0) {
      Take(kYo);
      visit(RackTile::kYoTile);
      Return(kYo);
    }
    if (rack_.stars > 0) {
      --rack_.stars;
      visit(RackTile::kStar);
      ++rack_.stars;
    }
  }

  void Take(int letter) {
    if (--rack_.counts[static_cast<std::size_t>(letter)] == 0) tileLetters_ &= ~Only(letter);
  }
  void Return(int letter) {
    ++rack_.counts[static_cast<std::size_t>(letter)];
    tileLetters_ |= Only(letter);
  }

  // The letters, as words read them, that the rack left can still put: the
  // children of other letters would find no tile.
  LetterSet Puttable() const {
    if (rack_.stars > 0) return kAllLetters;
    if (rules_.yoAsYe && Has(tileLetters_, kYo)) return tileLetters_ | Only(kYe);
    return tileLetters_;
  }

  int TileValue(int letter, RackTile rackTile) const {
    if (rackTile == RackTile::kStar) return 0;
    return values_[static_cast<std::size_t>(rackTile == RackTile::kYoTile ? kYo : letter)];
  }

  // Writes a letter of the main word.
  void Put(int at, char shown, bool star) {
    word_[at] = shown;
    stars_[at] = star;
  }

  // Puts a rack tile on the line's square `at`.
  void PushPlaced(int at, RackTile rackTile, int letter) {
    const char shown = CapitalOf(rackTile == RackTile::kYoTile ? kYo : letter);
    Put(at, shown, rackTile == RackTile::kStar);
    placed_[static_cast<std::size_t>(placedCount_++)] = {static_cast<std::uint8_t>(line_[at].square),
                                                         Tile{shown, rackTile == RackTile::kStar}};
  }

  void Record(int end, const Tally& tally) {
    const int length = end - start_;
    if (length < 2) return;
    if (placedCount_ == 1) {
      // One tile, on the anchor: its move goes the way of its longer word, across on a tie.
      const int crossLength = line_[anchor_].cross.length + 1;
      if (direction_ == Direction::kAcross ? length < crossLength : length <= crossLength) return;
    }
    Move& move = moves_.emplace_back();
    move.word.assign(word_ + start_, word_ + end);
    for (int i = start_; i < end; ++i) {
      if (stars_[i]) move.stars |= static_cast<std::uint16_t>(1u << (i - start_));
    }
    move.score =
        tally.main * tally.factor + tally.crossWords + (placedCount_ == kRackSize ? rules_.bonus : 0);
    move.start = static_cast<std::uint8_t>(line_[start_].square);
    move.direction = direction_;
    move.placedCount = static_cast<std::uint8_t>(placedCount_);
    std::copy(placed_.begin(), placed_.begin() + placedCount_, move.placed.begin());
  }

  struct LeftLetter {
    int letter;
    RackTile rackTile;
  };

  const Position& position_;
  const Lexicon& lexicon_;
  const Rules& rules_;
  Rack rack_;
  std::vector<Move>& moves_;
  std::array<int, kLetterCount> values_{};
  int tiles_ = 0;
  LetterSet rackLetters_ = 0;  // the letters the rack can put, as words read them
  LetterSet tileLetters_ = 0;  // the letters of the tiles (not stars) left in rack_
  bool emptyBoard_ = false;    // the first move: its one anchor is the centre

  Direction direction_ = Direction::kAcross;
  std::array<LineSquare, kSize> line_{};
  int anchor_ = 0, start_ = 0;
  LetterSet anchorLetters_ = 0;  // those of the rack's letters the anchor takes
  int tileAfterAnchor_ = -1;     // its letter, or -1 when that square is empty
  std::array<LeftLetter, kSize> left_{};
  char word_[kSize] = {};
  bool stars_[kSize] = {};
  std::array<PlacedTile, kRackSize> placed_{};
  int placedCount_ = 0;
};

}  // namespace

std::vector<Move> GenerateMoves(const Position& position, const Rack& rack) {
  std::vector<Move> moves;
  Generator generator(position, rack, moves);
  for (const Direction direction : {Direction::kAcross, Direction::kDown}) {
    for (int line = 0; line < kSize; ++line) generator.Line(direction, line);
  }
  std::sort(moves.begin(), moves.end(), MoveBefore);
  return moves;
}

}  // namespace erudit
