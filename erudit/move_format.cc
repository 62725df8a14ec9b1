/*
 * Turns a Move into text. SquareName gives a 1-based "row.column". ShownWord lowers the letters
 * flagged in move.stars. MoveText joins the word, score, start square, direction and put tiles
 * with tabs. MoveJson builds one JSON object that also lists the words the move makes, read
 * against the board it is played on.
 */
#include "erudit/move_format.h"

#include "erudit/board_words.h"
#include "game/word_format.h"

namespace erudit {

namespace {

const char* DirectionName(Direction direction) { return direction == Direction::kAcross ? "across" : "down"; }

}  // namespace

// Squares run row by row, so with kSize 15 square 112 is row 112/15+1 = 8 and column 112%15+1 = 8,
// giving "8.8".
std::string SquareName(int square) {
  return std::to_string(square / kSize + 1) + "." + std::to_string(square % kSize + 1);
}

std::string ShownWord(const Move& move) {
  std::string word = move.word;
  for (std::size_t i = 0; i < word.size(); ++i) {
    // Bit i of move.stars belongs to letter i of the word, counted from the main word's first
    // square.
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
    // Only the put tiles are listed, each as its letter (small for a star) followed at once by its
    // square, e.g. "Б5.8".
    text += placed.tile.star ? SmallOf(placed.tile.letter) : placed.tile.letter;
    text += SquareName(placed.square);
  }
  return text;
}

std::string MoveJson(const Board& before, const Move& move) {
  // Appended piece by piece: MinGW's GCC 12 sees overlaps in `"," + text`.
  auto at = [](std::string& json, int square) {
    json.append("\"row\":").append(std::to_string(square / kSize + 1));
    json.append(",\"column\":").append(std::to_string(square % kSize + 1));
  };
  std::string json = "{\"word\":";
  json.append(JsonString(move.word)).append(",\"score\":").append(std::to_string(move.score)).append(",");
  at(json, move.start);
  json.append(",\"direction\":\"").append(DirectionName(move.direction)).append("\",\"words\":[");
  // The words come from the board before the move, in the order WordsOfMove returns them.
  const std::vector<std::string> words = WordsOfMove(before, move);
  for (std::size_t i = 0; i < words.size(); ++i) json.append(i > 0 ? "," : "").append(JsonString(words[i]));
  json.append("],\"placed\":[");
  for (int i = 0; i < move.placedCount; ++i) {
    const PlacedTile& placed = move.placed[static_cast<std::size_t>(i)];
    json.append(i > 0 ? ",{" : "{");
    at(json, placed.square);
    json.append(",\"letter\":").append(JsonString(std::string(1, placed.tile.letter)));
    json.append(",\"star\":").append(placed.tile.star ? "true}" : "false}");
  }
  return json.append("]}");
}

}  // namespace erudit
