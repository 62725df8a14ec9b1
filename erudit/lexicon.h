// The dictionary's words as a DAWG (a trie whose equal subtrees are one):
// each node's children are a 64-bit letter set and a run of edges, so that
// the child of a letter is found by one popcount.
//
// A DAWG rather than a GADDAG: the move generator walks left parts from
// the root (Appel and Jacobson), and a mid-game position's moves take
// well under the time goal this way (docs/measurements.md), while a GADDAG
// is several times larger and slower to build at every start.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "erudit/alphabet.h"

class DictionaryScan;
struct ScanResult;

namespace erudit {

class Lexicon {
 public:
  using Node = std::uint32_t;
  static constexpr Node kNone = ~Node{0};

  /// The words of `words` (Windows-1251 capitals, any order, repeats
  /// allowed) of 2 to `maxLength` Russian letters; other words are left
  /// out. With `yoAsYe`, Ё is read as Е.
  static Lexicon FromWords(const std::vector<std::string>& words, bool yoAsYe, std::size_t maxLength);

  Node Root() const { return 0; }
  LetterSet Children(Node node) const { return nodes_[node].children & kAllLetters; }
  bool IsWord(Node node) const { return (nodes_[node].children & kWordEnd) != 0; }
  /// The child of `node` by `letter`, or kNone.
  Node Child(Node node, int letter) const {
    const Packed& packed = nodes_[node];
    if (!Has(packed.children, letter)) return kNone;
    return edges_[packed.firstEdge + std::popcount(packed.children & (Only(letter) - 1))];
  }
  /// Calls `visit(letter, child)` for each child of `node` by a letter of
  /// `only`, in letter order: the edges in turn, with no count of bits.
  template <class Visit>
  void ForEachChild(Node node, LetterSet only, Visit visit) const {
    const Packed& packed = nodes_[node];
    std::uint32_t edge = packed.firstEdge;
    for (LetterSet letters = packed.children & kAllLetters; letters != 0; letters &= letters - 1, ++edge) {
      const int letter = std::countr_zero(letters);
      if (Has(only, letter)) visit(letter, edges_[edge]);
    }
  }

  /// The letters that can come after `node` as one of the next
  /// `steps` + 1 letters of a word (steps at most kRackSize - 1).
  LetterSet Ahead(Node node, int steps) const { return ahead_[node][static_cast<std::size_t>(steps)]; }

  /// The node reached from `node` along `letters`, or kNone.
  Node Walk(Node node, const int* letters, std::size_t count) const;

  /// Whether the word (Windows-1251 capitals) is in the lexicon.
  bool Contains(std::string_view word) const;

  std::size_t NodeCount() const { return nodes_.size(); }
  std::size_t WordCount() const { return words_; }

 private:
  static constexpr std::uint64_t kWordEnd = std::uint64_t{1} << 63;
  struct Packed {
    std::uint64_t children;  // the letters, and kWordEnd when a word ends here
    std::uint32_t firstEdge;
  };
  friend class LexiconBuilder;

  std::vector<Packed> nodes_;
  std::vector<Node> edges_;
  // Per node and number of steps, what Ahead() answers: how the move
  // generator tells a left part that cannot reach the anchor's letters.
  static constexpr std::size_t kAheadSteps = 7;
  std::vector<std::array<LetterSet, kAheadSteps>> ahead_;
  std::size_t words_ = 0;
  bool yoAsYe_ = false;
};

/// The lexicon of a dictionary (open), read through the word search: every
/// word of 2 to 15 Russian capitals. `scan` tells whether it was read to its end.
Lexicon ReadLexicon(DictionaryScan& dictionary, bool yoAsYe, ScanResult& scan);

}  // namespace erudit
