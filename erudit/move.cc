/*
 * Orders moves for listing. Higher score comes first, then a longer word, then the alphabetical
 * word. Placement and tiles break any remaining tie, so that any two moves that differ at all have
 * a fixed order.
 */
#include "erudit/move.h"

#include <tuple>

#include "game/word_order.h"

namespace erudit {

bool MoveBefore(const Move& a, const Move& b) {
  if (a.score != b.score) return a.score > b.score;
  if (a.word.size() != b.word.size()) return a.word.size() > b.word.size();
  if (const int order = CompareAlphabetically(a.word, b.word); order != 0) return order < 0;
  const auto tail = [](const Move& m) {
    return std::make_tuple(m.start, m.direction, m.placedCount, m.stars);
  };
  // The tuples compare field by field: start square, then direction, tile count and stars.
  if (tail(a) != tail(b)) return tail(a) < tail(b);
  // When the tails are equal, both moves place the same number of tiles, so index i is valid in
  // both.
  for (int i = 0; i < a.placedCount; ++i) {
    const PlacedTile &x = a.placed[static_cast<std::size_t>(i)], &y = b.placed[static_cast<std::size_t>(i)];
    // Bytes compare unsigned, so Windows-1251 capitals, which are 0x80 and up, order by their
    // code.
    if (x.tile.letter != y.tile.letter)
      return static_cast<unsigned char>(x.tile.letter) < static_cast<unsigned char>(y.tile.letter);
    // For the same letter, a real tile goes before a star.
    if (x.tile.star != y.tile.star) return y.tile.star;
  }
  // Equal moves give false, so neither move comes before the other.
  return false;
}

}  // namespace erudit
