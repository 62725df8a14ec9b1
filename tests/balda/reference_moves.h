// The plain way to find the moves of a position, which the engine is
// checked against: every letter in every open cell, and every dictionary
// word traced over the field from every cell.
#pragma once

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "balda/field.h"
#include "balda/move_search.h"

namespace balda_test {

/// A move without its chain: the word, the cell and the letter put there.
using MoveKey = std::tuple<std::string, int, char>;

inline constexpr char kYo = static_cast<char>(0xA8);  // Ё
inline constexpr char kYe = static_cast<char>(0xC5);  // Е

inline std::string FoldedYo(std::string word, bool yoAsYe) {
  if (yoAsYe) std::replace(word.begin(), word.end(), kYo, kYe);
  return word;
}

/// Whether `word` can be spelled from `from` on, its letter `index` at
/// `from`, over unused cells, passing `must` somewhere.
inline bool SpellFrom(const std::string& cells, int size, bool diagonal, const std::string& word,
                      std::size_t index, int from, int must, std::vector<char>& used) {
  if (cells[static_cast<std::size_t>(from)] != word[index]) return false;
  used[static_cast<std::size_t>(from)] = true;
  bool found = false;
  if (index + 1 == word.size()) {
    found = used[static_cast<std::size_t>(must)];
  } else {
    for (int dr = -1; dr <= 1 && !found; ++dr) {
      for (int dc = -1; dc <= 1 && !found; ++dc) {
        if ((dr == 0 && dc == 0) || (!diagonal && dr != 0 && dc != 0)) continue;
        const int r = from / size + dr, c = from % size + dc;
        if (r < 0 || r >= size || c < 0 || c >= size) continue;
        const int next = r * size + c;
        if (!used[static_cast<std::size_t>(next)])
          found = SpellFrom(cells, size, diagonal, word, index + 1, next, must, used);
      }
    }
  }
  used[static_cast<std::size_t>(from)] = false;
  return found;
}

inline std::set<MoveKey> ReferenceMoves(const balda::Field& field, const std::vector<std::string>& played,
                                        const balda::Rules& rules,
                                        const std::vector<std::string>& dictionary) {
  const int size = field.size;
  const std::string cells = FoldedYo(field.cells, rules.yoAsYe);
  std::set<std::string> taken;
  for (const auto& word : played) taken.insert(FoldedYo(word, rules.yoAsYe));
  const std::string middle =
      cells.substr(static_cast<std::size_t>(field.MiddleRow() * size), static_cast<std::size_t>(size));
  if (middle.find(balda::kEmpty) == std::string::npos) taken.insert(middle);

  std::string alphabet;
  for (int byte = 0xC0; byte <= 0xDF; ++byte) alphabet += static_cast<char>(byte);
  if (!rules.yoAsYe) alphabet += kYo;

  std::vector<int> open;  // the empty cells beside a filled one
  for (int cell = 0; cell < size * size; ++cell) {
    if (cells[static_cast<std::size_t>(cell)] != balda::kEmpty) continue;
    const int r = cell / size, c = cell % size;
    if ((r > 0 && cells[static_cast<std::size_t>(cell - size)] != balda::kEmpty) ||
        (r + 1 < size && cells[static_cast<std::size_t>(cell + size)] != balda::kEmpty) ||
        (c > 0 && cells[static_cast<std::size_t>(cell - 1)] != balda::kEmpty) ||
        (c + 1 < size && cells[static_cast<std::size_t>(cell + 1)] != balda::kEmpty))
      open.push_back(cell);
  }
  std::set<MoveKey> moves;
  std::vector<char> used(static_cast<std::size_t>(size * size));
  std::string tried = cells;
  std::array<int, 256> onField{};
  for (const char c : cells) ++onField[static_cast<unsigned char>(c)];
  for (const auto& entry : dictionary) {
    const std::string word = FoldedYo(entry, rules.yoAsYe);
    if (word.size() < rules.minLength || taken.count(word)) continue;
    // Each cell serves once: the word's letters beyond the field's are the
    // one put in this move, or there is no chain to trace.
    std::array<int, 256> beyond{};
    int extra = 0;
    for (const char c : word) {
      if (++beyond[static_cast<unsigned char>(c)] > onField[static_cast<unsigned char>(c)]) ++extra;
    }
    if (extra > 1) continue;
    for (const int cell : open) {
      for (const char letter : alphabet) {
        // A word without the letter cannot pass through its cell; with a
        // letter beyond the field's, only that letter can be the new one.
        if (word.find(letter) == std::string::npos) continue;
        if (extra == 1 &&
            beyond[static_cast<unsigned char>(letter)] <= onField[static_cast<unsigned char>(letter)])
          continue;
        tried[static_cast<std::size_t>(cell)] = letter;
        for (int start = 0; start < size * size; ++start) {
          if (tried[static_cast<std::size_t>(start)] == word[0] &&
              SpellFrom(tried, size, rules.diagonal, word, 0, start, cell, used)) {
            moves.emplace(word, cell, letter);
            break;
          }
        }
        tried[static_cast<std::size_t>(cell)] = balda::kEmpty;
      }
    }
  }
  return moves;
}

}  // namespace balda_test
