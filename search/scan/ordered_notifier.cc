#include "search/scan/ordered_notifier.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "search/scan/block_bits.h"

namespace scan {

OrderedNotifier::OrderedNotifier(std::int32_t progressPeriod, SearchSink& sink)
    // The most negative period has no 32-bit absolute value.
    : period_(static_cast<std::uint64_t>(std::llabs(static_cast<long long>(progressPeriod)))),
      sink_(sink),
      nextProgress_(period_) {}

std::size_t OrderedNotifier::FoundBefore(const StretchResult& stretch, std::size_t next,
                                         std::uint64_t position) {
  const auto& found = stretch.found();
  while (next < found.size() && found[next].end < position) ++next;
  return next;
}

void OrderedNotifier::ReportFound(const StretchResult& stretch, std::size_t& next, std::size_t until) {
  for (; next < until && !stopped_ && !cancelled(); ++next) {
    ++found_;
    if (!sink_.Found(FoundWord{stretch.text(stretch.found()[next]), encoding_})) stopped_ = true;
  }
}

void OrderedNotifier::Report(const StretchResult& stretch) {
  if (stopped_) return;
  std::size_t nextFound = 0;
  const std::uint64_t stretchWords = stretch.words();
  if (period_ != 0 && nextProgress_ - words_ <= stretchWords) {
    assert(stretch.keepsTerminators());
    const std::size_t blocks = stretch.blocks();
    const std::uint32_t* wordsThrough = stretch.wordsThrough();
    const std::uint64_t* terminators = stretch.terminators();
    std::size_t block = 0;
    do {
      const auto ordinal = static_cast<std::uint32_t>(nextProgress_ - words_);
      block = BlockOfWord(wordsThrough, blocks, block, ordinal);
      // Its terminator, after the block's words before it.
      const unsigned inBlock = ordinal - (block == 0 ? 0 : wordsThrough[block - 1]);
      const std::uint64_t position = stretch.firstBlock() + 64 * block +
                                     static_cast<std::uint64_t>(bits::NthSetBit(terminators[block], inBlock));
      // A progress call comes after every word found before its own word, and
      // before the test of its own word.
      ReportFound(stretch, nextFound, FoundBefore(stretch, nextFound, position));
      if (stopped_ || cancelled()) return;
      if (!sink_.Progress(position)) {
        stopped_ = true;
        return;
      }
      nextProgress_ += period_;
    } while (nextProgress_ - words_ <= stretchWords);
  }
  words_ += stretchWords;
  ReportFound(stretch, nextFound, stretch.found().size());
}

// Progress calls lie about a period apart, so the block is guessed from the
// stretch's mean words per block and the guess corrected step by step.
std::size_t OrderedNotifier::BlockOfWord(const std::uint32_t* wordsThrough, std::size_t blocks,
                                         std::size_t from, std::uint32_t ordinal) {
  const std::uint32_t total = wordsThrough[blocks - 1];
  const std::uint32_t before = from == 0 ? 0 : wordsThrough[from - 1];
  std::size_t block = from + static_cast<std::size_t>(static_cast<double>(ordinal - before) *
                                                      static_cast<double>(blocks - from) /
                                                      static_cast<double>(total - before + 1));
  block = std::min(block, blocks - 1);
  while (block > from && wordsThrough[block - 1] >= ordinal) --block;
  while (wordsThrough[block] < ordinal) ++block;
  return block;
}

}  // namespace scan
