// The engine: every legal move of a position among candidate words.
//
// The candidates come from the dictionary scan with one blank (candidates.h),
// so only words made of the field's letters and one more reach here: a few
// hundred of the 45,000 nouns. Each is traced from the new cell outwards,
// forwards for the letters after the new one and backwards for those before:
// every chain must pass through the new cell, so starting there prunes at
// the first step (its neighbours must hold the next letter), where a prefix
// tree would walk chains from every filled cell, most of which never reach
// an empty one, and would cost more to build than the trace of so few words.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "balda/field.h"

namespace balda {

struct Rules {
  bool diagonal = false;      ///< chains may step from corner to corner
  bool yoAsYe = false;        ///< Ё is read as Е, on the field and in the words
  std::size_t minLength = 2;  ///< shorter words are no moves
};

/// A legal move: `letter` put into `cell`, then `word` spelled along `chain`.
struct Move {
  std::string word;  ///< Windows-1251 capitals
  int cell = 0;
  char letter = 0;
  std::vector<int> chain;  ///< the cells of the word's letters, in order; one of them is `cell`
};

/// Ё as Е when `yoAsYe` is set; the word unchanged otherwise.
std::string FoldYo(std::string word, bool yoAsYe);

/// The order of moves: longer words first, then alphabetical (Ё after Е),
/// then by cell and letter.
bool MoveBefore(const Move& a, const Move& b);

/// Every legal move with one of `candidates` (Windows-1251 words, any order,
/// repeats allowed), in the order of MoveBefore. A move puts a Russian letter
/// into an empty cell that touches a filled one by a side, and its word, not
/// in `played` and not the start word, passes through that cell. A word has
/// one move per cell and letter, with the first chain found. A field
/// larger than kMaxSize throws std::invalid_argument.
std::vector<Move> MovesAmong(const Field& field, const std::vector<std::string>& played, const Rules& rules,
                             const std::vector<std::string>& candidates);

}  // namespace balda
