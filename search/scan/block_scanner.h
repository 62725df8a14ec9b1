// A block kernel bound to one matcher: what the buffer handling above the
// kernels calls, whatever the matcher's type (see kernels.h for what a
// matcher provides).
#pragma once

#include <cstddef>
#include <cstdint>

#include "search/scan/kernel_args.h"
#include "search/scan/kernels.h"
#include "search/scan/letter_tables.h"
#include "search/scan/stretch_result.h"

namespace scan {

class BlockScanner {
 public:
  /// Binds the kernel for `choice` to `matcher`, which must outlive this.
  template <class Matcher>
  explicit BlockScanner(const Matcher& matcher, KernelChoice choice = KernelChoice::kAuto)
      : kernel_(SelectKernel<Matcher>(choice)),
        matcher_(&matcher),
        tables_(LetterTablesFor(matcher)),
        maxWordBytes_(matcher.MaxWordBytes()) {}

  /// Scans `blocks` whole 64-byte blocks at `data` (file offset `offset`),
  /// carrying the state of the word running over the boundaries in `carry`.
  /// The bytes of a word in progress that may still match (at most
  /// maxWordBytes() of them) must lie in memory right before `data`.
  /// Words longer than maxWordBytes() are counted but never tested.
  /// Adds the words and their records to `out`.
  void Scan(const char* data, std::uint64_t offset, std::size_t blocks, BlockCarry& carry,
            StretchResult& out) const {
    const StretchResult::BlockRecords records = out.AddBlocks(offset, blocks);
    const KernelArgs args{&tables_,
                          maxWordBytes_,
                          data,
                          offset,
                          blocks,
                          &carry,
                          records.terminators,
                          records.wordsThrough,
                          static_cast<std::uint32_t>(out.words()),
                          &out};
    out.AddWords(kernel_(matcher_, args));
  }

  std::size_t maxWordBytes() const { return maxWordBytes_; }
  const LetterTables& tables() const { return tables_; }

 private:
  KernelFunction kernel_;
  const void* matcher_;
  LetterTables tables_;
  std::size_t maxWordBytes_;
};

}  // namespace scan
