/*
 * A slow reference move finder for an Эрудит board. For every span of two or more squares in each
 * row and column that would stand as a whole word, it tries each dictionary word of that length
 * that agrees with the tiles already there, in every way the rack can fill the empty squares, and
 * keeps the placements whose every new word is in the dictionary. Moves are keyed by their placed
 * tiles sorted by square, so a placement reached from two spans is kept once. FromEngine puts an
 * engine move in the same sorted form, so the two lists can be compared.
 */
#include "testing/erudit_reference.h"

#include <algorithm>
#include <map>
#include <set>

namespace erudit_reference {

namespace {

using erudit::Board;
using erudit::Direction;
using erudit::kSize;
using erudit::PlacedTile;
using erudit::Rack;
using erudit::Rules;
using erudit::SquareAt;
using erudit::Tile;

/// A word as the rules read it: Ё as Е under --yo.
std::string Folded(std::string word, bool yoAsYe) {
  // Under yoAsYe every Ё becomes Е, so dictionary words and board tiles compare alike.
  if (yoAsYe)
    std::replace(word.begin(), word.end(), erudit::CapitalOf(erudit::kYo), erudit::CapitalOf(erudit::kYe));
  return word;
}

int SquareOf(Direction direction, int line, int along) {
  // Across, line is the row and along the column; down, the reverse.
  return direction == Direction::kAcross ? SquareAt(line, along) : SquareAt(along, line);
}

/// The squares of the longest run of tiles through `square` in `direction`.
std::vector<int> RunThrough(const Board& board, int square, Direction direction) {
  // The line is the row across and the column down; first and last then grow outward while the
  // next square is filled, so a square with no filled neighbour gives a run of one.
  const int line = direction == Direction::kAcross ? square / kSize : square % kSize;
  int first = direction == Direction::kAcross ? square % kSize : square / kSize, last = first;
  while (first > 0 && board.Filled(SquareOf(direction, line, first - 1))) --first;
  while (last + 1 < kSize && board.Filled(SquareOf(direction, line, last + 1))) ++last;
  std::vector<int> run;
  for (int along = first; along <= last; ++along) run.push_back(SquareOf(direction, line, along));
  return run;
}

class Reference {
 public:
  Reference(const Board& board, const Rack& rack, const Rules& rules,
            const std::vector<std::string>& dictionary)
      : board_(board), rack_(rack), rules_(rules) {
    for (const std::string& word : dictionary) {
      const std::string folded = Folded(word, rules.yoAsYe);
      // Each word is folded, kept only when it is 2 to kSize letters long and made of letters the
      // game knows, and stored once in words_ and in byLength_ under its length.
      if (folded.size() >= 2 && folded.size() <= kSize &&
          std::all_of(folded.begin(), folded.end(), [](char c) { return erudit::LetterOf(c).has_value(); })) {
        if (words_.insert(folded).second) byLength_[folded.size()].push_back(folded);
      }
    }
  }

  std::vector<Move> Run() {
    for (const Direction direction : {Direction::kAcross, Direction::kDown}) {
      for (int line = 0; line < kSize; ++line) {
        for (int first = 0; first < kSize; ++first) {
          // end is one past the span's last square, so spans run from two squares up to the end of
          // the line.
          for (int end = first + 2; end <= kSize; ++end) Span(direction, line, first, end);
        }
      }
    }
    std::vector<Move> moves;
    // found_ is ordered by the placed tiles, so moves come out in that order, not in the order
    // found.
    for (auto& [placed, move] : found_) moves.push_back(move);
    return moves;
  }

 private:
  void Span(Direction direction, int line, int first, int end) {
    // The span is a whole word once filled: no tile right before or after it.
    if (first > 0 && board_.Filled(SquareOf(direction, line, first - 1))) return;
    // With end exclusive, the square at end is the one just after the span.
    if (end < kSize && board_.Filled(SquareOf(direction, line, end))) return;
    squares_.clear();
    int empty = 0;
    for (int along = first; along < end; ++along) {
      squares_.push_back(SquareOf(direction, line, along));
      if (!board_.Filled(squares_.back())) ++empty;
    }
    // A span with nothing to place, or with more empty squares than the rack holds, cannot be a
    // move.
    if (empty == 0 || empty > rack_.Size()) return;
    for (const std::string& word : byLength_[squares_.size()]) {
      if (!Fits(word)) continue;
      placed_.clear();
      // Choose takes the rack by value, so each attempt counts down a copy and rack_ is left
      // untouched.
      Choose(word, 0, rack_);
    }
  }

  bool Fits(const std::string& word) const {
    for (std::size_t i = 0; i < word.size(); ++i) {
      const Tile& tile = board_.tiles[static_cast<std::size_t>(squares_[i])];
      // Board tiles are folded too, so an Ё on the board matches Е in a folded word.
      if (tile.letter != 0 && Folded(std::string(1, tile.letter), rules_.yoAsYe)[0] != word[i]) return false;
    }
    return true;
  }

  // Every way the rack fills the word's empty squares from `at` on.
  void Choose(const std::string& word, std::size_t at, Rack rack) {
    while (at < word.size() && board_.Filled(squares_[at])) ++at;
    if (at == word.size()) {
      Check();
      return;
    }
    const int letter = *erudit::LetterOf(word[at]);
    // take uses one tile of a kind: it lowers the count, records the tile on this square, fills
    // the rest of the word, then undoes both, so the next choice sees the same rack and placed_.
    auto take = [&](int& count, Tile tile) {
      if (count == 0) return;
      --count;
      placed_.push_back({static_cast<std::uint8_t>(squares_[at]), tile});
      Choose(word, at + 1, rack);
      placed_.pop_back();
      ++count;
    };
    // Three ways to cover a letter: the letter itself, an Ё tile where the word has Е under
    // yoAsYe, and a star showing the word's letter.
    take(rack.counts[static_cast<std::size_t>(letter)], Tile{word[at], false});
    if (rules_.yoAsYe && letter == erudit::kYe)
      take(rack.counts[erudit::kYo], Tile{erudit::CapitalOf(erudit::kYo), false});
    take(rack.stars, Tile{word[at], true});
  }

  // Whether the tiles placed make a legal move; if so it is kept, once.
  void Check() {
    Board after = board_;
    for (const PlacedTile& p : placed_) after.tiles[p.square] = p.tile;
    // On an empty board the move must cover the centre with at least two tiles; later moves must
    // have a tile next to one already on the board.
    if (board_.IsEmpty()) {
      const bool centre = std::any_of(placed_.begin(), placed_.end(),
                                      [](const PlacedTile& p) { return p.square == erudit::kCentre; });
      if (!centre || placed_.size() < 2) return;
    } else if (std::none_of(placed_.begin(), placed_.end(),
                            [&](const PlacedTile& p) { return Touches(p.square); })) {
      return;
    }
    // The words: the run of each new tile in either direction, each once.
    std::set<std::vector<int>> runs;
    // Each new tile's runs both ways of two or more squares are the words made; the set drops a
    // run reached from two tiles, so each word is checked and scored once.
    for (const PlacedTile& p : placed_) {
      for (const Direction direction : {Direction::kAcross, Direction::kDown}) {
        std::vector<int> run = RunThrough(after, p.square, direction);
        if (run.size() >= 2) runs.insert(std::move(run));
      }
    }
    Move move;
    move.placed = placed_;
    std::sort(move.placed.begin(), move.placed.end(),
              [](const PlacedTile& a, const PlacedTile& b) { return a.square < b.square; });
    // One run that is not a word rejects the whole placement; otherwise the scores of all runs add
    // up.
    for (const std::vector<int>& run : runs) {
      if (!words_.contains(Folded(Spelled(after, run), rules_.yoAsYe))) return;
      move.score += Score(after, run);
    }
    // Placing kRackSize tiles, a whole rack, earns the rules' bonus.
    if (placed_.size() == static_cast<std::size_t>(erudit::kRackSize)) move.score += rules_.bonus;
    const int square = move.placed[0].square;
    if (move.placed.size() > 1) {
      // Sorted by square, two tiles in one row differ by less than kSize, and two in one column by
      // kSize or more, so the gap between the first two tells the direction.
      move.direction = move.placed[1].square - square < kSize ? Direction::kAcross : Direction::kDown;
    } else {
      // A single tile takes the direction of its longer run, across on a tie.
      const auto across = RunThrough(after, square, Direction::kAcross).size();
      move.direction = across >= RunThrough(after, square, Direction::kDown).size() ? Direction::kAcross
                                                                                    : Direction::kDown;
    }
    const std::vector<int> main = RunThrough(after, square, move.direction);
    move.word = Spelled(after, main);
    move.start = main.front();
    // The key is copied before move is moved into the map; emplace keeps the first move of a
    // placement and ignores the rest.
    const auto key = move.placed;
    found_.emplace(key, std::move(move));
  }

  // The row and column bounds keep neighbours from wrapping into the next row or going off the
  // board.
  bool Touches(int square) const {
    const int row = square / kSize, column = square % kSize;
    return (row > 0 && board_.Filled(square - kSize)) || (row + 1 < kSize && board_.Filled(square + kSize)) ||
           (column > 0 && board_.Filled(square - 1)) || (column + 1 < kSize && board_.Filled(square + 1));
  }

  static std::string Spelled(const Board& board, const std::vector<int>& run) {
    std::string word;
    for (const int square : run) word += board.tiles[static_cast<std::size_t>(square)].letter;
    return word;
  }

  int Score(const Board& after, const std::vector<int>& run) const {
    int sum = 0, factor = 1;
    for (const int square : run) {
      const Tile& tile = after.tiles[static_cast<std::size_t>(square)];
      // A star tile scores nothing; any other tile scores its letter's value under the rules.
      int value = tile.star ? 0 : rules_.values.Of(static_cast<unsigned char>(tile.letter));
      // Premiums count only on squares empty before the move: the letter factor multiplies that
      // tile, and word factors multiply the whole run. Letters of 2 and 3, the 3 under a letter
      // factor of 3, with one word factor of 2, give (2 + 9) * 2 = 22.
      if (!board_.Filled(square)) {
        const erudit::Premium premium = rules_.premiums[static_cast<std::size_t>(square)];
        value *= erudit::LetterFactor(premium);
        factor *= erudit::WordFactor(premium);
      }
      sum += value;
    }
    return sum * factor;
  }

  const Board& board_;
  const Rack& rack_;
  const Rules& rules_;
  std::set<std::string> words_;
  // Indexed by word length from 0 to kSize; only lengths 2 and up are filled.
  std::vector<std::string> byLength_[kSize + 1];
  std::vector<int> squares_;
  std::vector<PlacedTile> placed_;
  // One entry per distinct placement, keyed by its tiles sorted by square.
  std::map<std::vector<PlacedTile>, Move> found_;
};

}  // namespace

Move FromEngine(const erudit::Move& move) {
  Move converted;
  // Only the first placedCount tiles are taken, then sorted by square as Check sorts its own
  // moves.
  converted.placed.assign(move.placed.begin(), move.placed.begin() + move.placedCount);
  std::sort(converted.placed.begin(), converted.placed.end(),
            [](const PlacedTile& a, const PlacedTile& b) { return a.square < b.square; });
  converted.word = move.word;
  converted.start = move.start;
  converted.direction = move.direction;
  converted.score = move.score;
  return converted;
}

std::vector<Move> Moves(const Board& board, const Rack& rack, const Rules& rules,
                        const std::vector<std::string>& dictionary) {
  // A fresh Reference per call; it holds references to board, rack and rules only while Run works.
  return Reference(board, rack, rules, dictionary).Run();
}

}  // namespace erudit_reference
