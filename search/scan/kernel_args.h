// What a block kernel is given and what it carries from one call to the next.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "search/scan/letter_tables.h"

namespace scan {

class StretchResult;

/// The state at a block boundary: how the word running over it began.
struct BlockCarry {
  std::uint64_t inWord = 0;  ///< 1 when the byte before is a word byte
  /// letterRuns[k] is 1 when, besides, that word so far is all letters of
  /// the set but for exactly k extra bytes (k up to the tables' extraBytes);
  /// all 0 when it holds another byte or more extra bytes.
  std::array<std::uint64_t, LetterTables::kMaxExtraBytes + 1> letterRuns{};
  std::uint64_t wordStart = 0;  ///< file offset of that word's first byte (or any offset far
                                ///< enough back to make it too long to match)
};

struct KernelArgs {
  const LetterTables* tables;
  std::size_t maxWordBytes;     ///< longer words are counted, never tested
  const char* data;             ///< the first block
  std::uint64_t offset;         ///< its file offset
  std::size_t blocks;           ///< whole 64-byte blocks to scan
  BlockCarry* carry;            ///< in: the state before the first block; out: after the last
  std::uint64_t* terminators;   ///< per block: the word terminators, or nullptr
  std::uint32_t* wordsThrough;  ///< per block: wordsBefore + the words ending up to its end
  std::uint32_t wordsBefore;    ///< words counted before the first block (for wordsThrough)
  StretchResult* out;           ///< gets the words found
};

/// A kernel bound to a matcher type; `matcher` points to that matcher. The
/// matcher's type is erased here once, for the whole call.
/// Returns the number of words that end in the blocks.
using KernelFunction = std::uint64_t (*)(const void* matcher, const KernelArgs& args);

}  // namespace scan
