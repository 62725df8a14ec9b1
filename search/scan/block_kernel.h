// The block loop shared by the kernels: finds the words of whole 64-byte
// blocks, counts them, and tests the words made only of letters of the set.
//
// Included only by the kernel sources (kernel_*.cc), each of which supplies
// its own classifier: every template here is instantiated for one kernel only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "search/scan/block_bits.h"
#include "search/scan/kernel_args.h"
#include "search/scan/kernels.h"
#include "search/scan/stretch_result.h"

namespace scan {

/// The two masks a classifier gives for one block.
struct BlockClasses {
  std::uint64_t whitespace;
  std::uint64_t letters;  ///< bytes in the letter set (never whitespace)
};

/// Tests the candidates of one block: words whose every byte is in the set,
/// given by their terminators. Kept out of the loop: most blocks have none.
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
/// letter tables; Classify(const char*) → BlockClasses).
template <class Classifier, class Matcher>
std::uint64_t ScanBlocks(const Matcher& matcher, const KernelArgs& args) {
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
    const BlockClasses classes = classifier.Classify(block);
    const std::uint64_t wordBytes = ~classes.whitespace;
    const std::uint64_t previousIsWord = bits::PreviousIsWord(wordBytes, carry.inWord);
    const std::uint64_t starts = bits::WordStarts(wordBytes, previousIsWord);
    const std::uint64_t terminators = bits::WordTerminators(classes.whitespace, previousIsWord);
    const std::uint64_t candidates =
        bits::InSetWordTerminators(classes.letters, starts, classes.whitespace, carry.letterRun);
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

}  // namespace scan
