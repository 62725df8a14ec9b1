// The block loop shared by the kernels: finds the words of whole 64-byte
// blocks, counts them, and tests the words made only of letters of the set
// (and, with blanks, of at most the tables' extraBytes extra bytes).
//
// Included only by the kernel sources (kernel_*.cc), each of which supplies
// its own classifier: every template here is instantiated for one kernel only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "search/scan/block_bits.h"
#include "search/scan/kernel_args.h"
#include "search/scan/kernels.h"
#include "search/scan/letter_tables.h"
#include "search/scan/stretch_result.h"

namespace scan {

/// The masks a classifier gives for one block.
struct BlockClasses {
  std::uint64_t whitespace;
  std::uint64_t letters;  ///< bytes in the letter set (never whitespace)
  std::uint64_t extra;    ///< the extra bytes; only asked for when the tables have them
};

/// Tests the candidates of one block: words whose every byte is in the set
/// (a few may be extra), given by their terminators. Kept out of the loop: most blocks have none.
template <class Classifier, class Matcher>
[[gnu::noinline]] void TestCandidates(const Matcher& matcher, const KernelArgs& args, const char* block,
                                      std::uint64_t blockOffset, std::uint64_t candidates,
                                      std::uint64_t starts, std::uint64_t wordStartBefore) {
  do {
    const int bit = bits::LowestBit(candidates);
    candidates &= candidates - 1;
    const std::uint64_t startsBefore = starts & bits::BitsBelow(bit);
    const std::uint64_t start =
        startsBefore != 0 ? blockOffset + bits::HighestBit(startsBefore) : wordStartBefore;
    const std::uint64_t end = blockOffset + bit;
    const std::uint64_t length = end - start;
    if (length > args.maxWordBytes) continue;
    // The caller keeps the bytes of any word short enough to match in memory
    // before the block, however far back it started.
    const char* word = block - static_cast<std::ptrdiff_t>(blockOffset - start);
    if (MatchWord(matcher, word, static_cast<std::size_t>(length))) {
      args.out->AddFound(word, static_cast<std::size_t>(length), end);
    }
  } while (candidates != 0);
}

/// Scans args.blocks whole blocks with `Classifier` (constructed from the
/// letter tables; Classify<withExtra>(const char*) → BlockClasses), counting
/// up to `kExtraBytes` extra bytes in a word: one more letter run for each.
template <class Classifier, std::size_t kExtraBytes, class Matcher>
std::uint64_t ScanBlocksCounting(const Matcher& matcher, const KernelArgs& args) {
  const Classifier classifier(*args.tables);
  // Locals, not args fields: the stores below could alias those.
  BlockCarry carry = *args.carry;
  std::uint64_t* const terminatorsOut = args.terminators;
  std::uint32_t* const wordsThroughOut = args.wordsThrough;
  const std::uint32_t wordsBefore = args.wordsBefore;
  const std::size_t blocks = args.blocks;
  std::uint64_t words = 0;
  const char* block = args.data;
  std::uint64_t offset = args.offset;
  for (std::size_t i = 0; i < blocks; ++i, block += 64, offset += 64) {
    const BlockClasses classes = classifier.template Classify<(kExtraBytes > 0)>(block);
    const std::uint64_t wordBytes = ~classes.whitespace;
    const std::uint64_t previousIsWord = bits::PreviousIsWord(wordBytes, carry.inWord);
    const std::uint64_t starts = bits::WordStarts(wordBytes, previousIsWord);
    const std::uint64_t terminators = bits::WordTerminators(classes.whitespace, previousIsWord);
    std::uint64_t runs = bits::LetterRuns(classes.letters, starts, carry.letterRuns[0]);
    std::uint64_t anyRuns = runs;
#pragma GCC unroll 4
    for (std::size_t k = 1; k <= kExtraBytes; ++k) {
      runs = bits::RunsPastExtra(classes.letters, classes.extra, runs, carry.letterRuns[k]);
      anyRuns |= runs;
    }
    const std::uint64_t candidates = anyRuns & classes.whitespace;
    carry.inWord = wordBytes >> 63;

    words += static_cast<std::uint64_t>(bits::PopCount(terminators));
    if (terminatorsOut != nullptr) {
      terminatorsOut[i] = terminators;
      wordsThroughOut[i] = wordsBefore + static_cast<std::uint32_t>(words);
    }
    if (candidates != 0)
      TestCandidates<Classifier>(matcher, args, block, offset, candidates, starts, carry.wordStart);
    if (starts != 0) carry.wordStart = offset + static_cast<std::uint64_t>(bits::HighestBit(starts));
  }
  *args.carry = carry;
  return words;
}

/// Scans args.blocks whole blocks, with the loop for the tables' extra bytes.
template <class Classifier, class Matcher>
std::uint64_t ScanBlocks(const Matcher& matcher, const KernelArgs& args) {
  static_assert(LetterTables::kMaxExtraBytes == 4);
  switch (args.tables->extraBytes) {
    case 1:
      return ScanBlocksCounting<Classifier, 1>(matcher, args);
    case 2:
      return ScanBlocksCounting<Classifier, 2>(matcher, args);
    case 3:
      return ScanBlocksCounting<Classifier, 3>(matcher, args);
    case 4:
      return ScanBlocksCounting<Classifier, 4>(matcher, args);
    default:
      return ScanBlocksCounting<Classifier, 0>(matcher, args);
  }
}

}  // namespace scan
