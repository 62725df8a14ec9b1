/*
 * Writes a Move either as a tab-separated line for people or as a one-line JSON object. Both name
 * cells with CellName; the text form stays Windows-1251, while the JSON form converts every string
 * to UTF-8.
 */
#include "balda/move_format.h"

#include "base/cp1251.h"

namespace balda {

std::string MoveText(int size, const Move& move) {
  std::string text = move.word + '\t' + CellName(size, move.cell) + '=' + move.letter + '\t';
  // Cells are joined by '-' with none before the first, so a one-cell chain has no dash.
  for (std::size_t i = 0; i < move.chain.size(); ++i) {
    if (i > 0) text += '-';
    text += CellName(size, move.chain[i]);
  }
  return text;
}

std::string MoveJson(int size, const Move& move) {
  // Words, cells and letters are Russian letters and digits: nothing to escape.
  auto quoted = [](const std::string& text) { return '"' + cp1251::ToUtf8(text) + '"'; };
  // length is the Windows-1251 size, one byte per letter, taken before conversion. In UTF-8 each
  // Russian letter takes two bytes.
  std::string json = "{\"word\":" + quoted(move.word) + ",\"length\":" + std::to_string(move.word.size()) +
                     ",\"cell\":" + quoted(CellName(size, move.cell)) +
                     ",\"letter\":" + quoted(std::string(1, move.letter)) + ",\"chain\":[";
  for (std::size_t i = 0; i < move.chain.size(); ++i) {
    if (i > 0) json += ',';
    json += quoted(CellName(size, move.chain[i]));
  }
  return json + "]}";
}

}  // namespace balda
