/*
 * Finds every legal move among candidate words. The field and the words are folded for Ё as the
 * rules say, and each candidate is screened for length and repeats. A single ChainTracer then
 * tries each open cell with each distinct letter of the word as the new one. The moves found are
 * sorted longest first, then alphabetically with Ё after Е, then by cell and letter.
 */
#include "balda/move_search.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "balda/chain_tracer.h"

namespace balda {

namespace {

constexpr char kCapitalYe = static_cast<char>(0xC5);  // Е

/// Alphabetical place of a capital: Ё right after Е.
int LetterRank(char letter) {
  const auto byte = static_cast<unsigned char>(letter);
  // Ranks double each letter's offset from the first capital, leaving Ё the odd slot after Е. Е
  // ranks 10, Ё 11, and the next capital 12.
  if (letter == kCapitalYo) return (static_cast<unsigned char>(kCapitalYe) - 0xC0) * 2 + 1;
  return (byte - 0xC0) * 2;
}

/// The empty cells that touch a filled one by a side.
std::vector<int> OpenCells(const Field& field) {
  std::vector<int> open;
  for (int cell = 0; cell < field.CellCount(); ++cell) {
    if (field.Filled(cell)) continue;
    // Only side neighbours make a cell open, even when chains may run diagonally.
    const auto touching = Neighbours(field.size, cell, false);
    if (std::any_of(touching.begin(), touching.end(), [&](int n) { return field.Filled(n); }))
      open.push_back(cell);
  }
  return open;
}

}  // namespace

std::string FoldYo(std::string word, bool yoAsYe) {
  if (yoAsYe) std::replace(word.begin(), word.end(), kCapitalYo, kCapitalYe);
  return word;
}

bool MoveBefore(const Move& a, const Move& b) {
  if (a.word.size() != b.word.size()) return a.word.size() > b.word.size();
  if (a.word != b.word) {
    return std::lexicographical_compare(a.word.begin(), a.word.end(), b.word.begin(), b.word.end(),
                                        [](char x, char y) { return LetterRank(x) < LetterRank(y); });
  }
  if (a.cell != b.cell) return a.cell < b.cell;
  return LetterRank(a.letter) < LetterRank(b.letter);
}

std::vector<Move> MovesAmong(const Field& original, const std::vector<std::string>& played,
                             const Rules& rules, const std::vector<std::string>& candidates) {
  // The tracer's marks are sized for the largest field.
  if (original.size < 1 || original.size > kMaxSize ||
      original.cells.size() != static_cast<std::size_t>(original.CellCount()))
    throw std::invalid_argument("a field of " + std::to_string(original.size) + " rows cannot be searched");
  Field field = original;
  // Folding this copy lets a Ё on the field match the Е of a folded word.
  field.cells = FoldYo(field.cells, rules.yoAsYe);
  // Words already on the table, and each candidate once.
  std::unordered_set<std::string> seen;
  for (const std::string& word : played) seen.insert(FoldYo(word, rules.yoAsYe));
  // The start word counts as already played, so it is never offered as a move.
  if (const auto start = field.StartWord()) seen.insert(*start);

  const std::vector<int> open = OpenCells(field);
  // A word uses at most every letter on the field plus the new one, so anything longer cannot fit.
  const std::size_t letters = field.Letters().size();
  ChainTracer tracer(field, rules.diagonal);
  std::vector<Move> moves;
  for (const std::string& candidate : candidates) {
    const std::string word = FoldYo(candidate, rules.yoAsYe);
    // The insert both rejects played words and drops any repeat of a candidate after its first
    // pass.
    if (word.size() < rules.minLength || word.size() > letters + 1 || !seen.insert(word).second) {
      continue;
    }
    for (const int cell : open) {
      std::string tried;  // a letter standing twice in the word is put once
      for (std::size_t at = 0; at < word.size(); ++at) {
        const char letter = word[at];
        if (!IsRussianLetter(static_cast<unsigned char>(letter)) || tried.find(letter) != std::string::npos)
          continue;
        // `tried` grows only when a trace succeeds. So if the first А of a word finds no chain
        // through this cell, its second А is still tried.
        if (tracer.Trace(word, at, cell)) {
          tried += letter;
          moves.push_back(Move{word, cell, letter, tracer.chain()});
        }
      }
    }
  }
  // MoveBefore breaks every tie down to cell and letter, so the order does not depend on the
  // candidates' order.
  std::sort(moves.begin(), moves.end(), MoveBefore);
  return moves;
}

}  // namespace balda
