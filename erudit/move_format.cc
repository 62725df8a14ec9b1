#include "erudit/move_format.h"

#include "erudit/board_words.h"
#include "game/word_format.h"

namespace erudit {

namespace {

const char* DirectionName(Direction direction) { return direction == Direction::kAcross ? "across" : "down"; }

}  // namespace

std::string SquareName(int square) {
  return std::to_string(square / kSize + 1) + "." + std::to_string(square % kSize + 1);
}

std::string ShownWord(const Move& move) {
  std::string word = move.word;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if ((move.stars >> i & 1) != 0) word[i] = SmallOf(word[i]);
  }
  return word;
}

std::string MoveText(const Move& move) {
  std::string text = ShownWord(move) + '\t' + std::to_string(move.score) + '\t' + SquareName(move.start) +
                     ' ' + DirectionName(move.direction) + '\t';
  for (int i = 0; i < move.placedCount; ++i) {
    const PlacedTile& placed = move.placed[static_cast<std::size_t>(i)];
    if (i > 0) text += ' ';
    text += placed.tile.star ? SmallOf(placed.tile.letter) : placed.tile.letter;
    text += SquareName(placed.square);
  }
  return text;
}

std::string MoveJson(const Board& before, const Move& move) {
  auto at = [](int square) {
    return "\"row\":" + std::to_string(square / kSize + 1) +
           ",\"column\":" + std::to_string(square % kSize + 1);
  };
  std::string json = "{\"word\":" + JsonString(move.word) + ",\"score\":" + std::to_string(move.score) + "," +
                     at(move.start) + ",\"direction\":\"" + DirectionName(move.direction) + "\",\"words\":[";
  const std::vector<std::string> words = WordsOfMove(before, move);
  for (std::size_t i = 0; i < words.size(); ++i) json += (i > 0 ? "," : "") + JsonString(words[i]);
  json += "],\"placed\":[";
  for (int i = 0; i < move.placedCount; ++i) {
    const PlacedTile& placed = move.placed[static_cast<std::size_t>(i)];
    json += (i > 0 ? ",{" : "{") + at(placed.square) +
            ",\"letter\":" + JsonString(std::string(1, placed.tile.letter)) +
            ",\"star\":" + (placed.tile.star ? "true" : "false") + "}";
  }
  return json + "]}";
}

}  // namespace erudit
