// What the scan of one stretch of a dictionary found, kept until it can be
// reported in file order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace scan {

/// How the scan of a stretch ended.
enum class StretchEnd {
  kStretchEnd,          ///< at the stretch's end (or not yet): the data goes on
  kDataEnd,             ///< at the end of the data
  kFailure,             ///< where reading failed: error() says why
  kStoppedForEncoding,  ///< unscanned from the read that holds the data's first non-ASCII
                        ///< byte, while the dictionary's encoding was unknown
};

class StretchResult {
 public:
  /// A composable word: its end offset in the file and its text in text().
  struct Found {
    std::uint64_t end;
    std::uint32_t textOffset;
    std::uint32_t length;
  };

  /// Empties the result for reuse (keeping its memory). With
  /// `keepTerminators`, the kernel records where every word ends.
  void Reset(bool keepTerminators);

  /// Where the kernel writes what it keeps of each block.
  struct BlockRecords {
    std::uint64_t* terminators;   ///< bit i set when byte i ends a word
    std::uint32_t* wordsThrough;  ///< words of the stretch up to the block's end
  };

  /// Room for the records of `count` blocks, the first at file offset
  /// `offset` (right after the blocks added before); null pointers when
  /// terminators are not kept.
  BlockRecords AddBlocks(std::uint64_t offset, std::size_t count);

  /// Keeps a composable word. Out of line: the kernels are built for other
  /// instruction sets and must not carry their own copy of this code.
  void AddFound(const char* word, std::size_t length, std::uint64_t end);

  void AddWords(std::uint64_t count) { words_ += count; }

  /// Drops the found words from the `from`-th on when one of them holds a
  /// zero byte, which no composable word holds: its bytes were zeroed under
  /// the scan (a mapped file cut while it was scanned). True when it did.
  bool DropDamagedFound(std::size_t from);

  /// Drops the found words from the `from`-th on that end past file offset
  /// `end` (their bytes may have changed under the scan).
  void DropFoundPast(std::size_t from, std::uint64_t end);

  /// Marks the end of the data (`error` clear) or a read failure inside
  /// this stretch.
  void SetDataEnd(std::error_code error) {
    end_ = error ? StretchEnd::kFailure : StretchEnd::kDataEnd;
    error_ = error;
  }
  void SetStoppedForEncoding() { end_ = StretchEnd::kStoppedForEncoding; }

  std::uint64_t words() const { return words_; }
  bool keepsTerminators() const { return keepTerminators_; }
  /// Offset of the first block's first byte; the blocks follow each other.
  std::uint64_t firstBlock() const { return firstBlock_; }
  /// The blocks recorded.
  std::size_t blocks() const { return blocks_; }
  /// One mask per block: bit i set when the block's byte i ends a word.
  const std::uint64_t* terminators() const { return terminators_.data(); }
  /// Per block, the number of words of the stretch that end in it or before
  /// (a stretch holds fewer than 2^32 words).
  const std::uint32_t* wordsThrough() const { return wordsThrough_.data(); }
  const std::vector<Found>& found() const { return found_; }
  std::string_view text(const Found& word) const { return {text_.data() + word.textOffset, word.length}; }
  StretchEnd end() const { return end_; }
  /// Whether the data ends in the stretch, by its end or by a failure.
  bool endsData() const { return end_ == StretchEnd::kDataEnd || end_ == StretchEnd::kFailure; }
  /// The read failure, with StretchEnd::kFailure.
  const std::error_code& error() const { return error_; }

 private:
  std::uint64_t words_ = 0;
  bool keepTerminators_ = false;
  std::uint64_t firstBlock_ = 0;
  // Grown as needed, never shrunk, not cleared: the kernel fills them.
  std::vector<std::uint64_t> terminators_;
  std::vector<std::uint32_t> wordsThrough_;
  std::size_t blocks_ = 0;
  std::vector<Found> found_;
  std::string text_;
  StretchEnd end_ = StretchEnd::kStretchEnd;
  std::error_code error_;
};

}  // namespace scan
