// A regular file's bytes seen in place, through a window of a few MiB mapped
// at a time, instead of copied out of the page cache by read(). The window
// moves on as the scan does, and what lies behind is unmapped: a 1 GB file
// holds no more of the process's memory than a window. Built only where a
// file that shrinks under its mapping can be survived (SOSTAV_MAPPED_FILES);
// elsewhere every file is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>

#include "search/byte_reader.h"
#include "search/scan/piece_reader.h"

namespace scan {

class BusErrorGuard;

class MappedPieces : public PieceReader {
 public:
  /// Maps `input`'s file (it must have a MappableSize()) in windows of `windowSize`
  /// bytes of the reader (a multiple of 64), each with the bytes the
  /// feeder looks behind mapped too, never past the file's size known at
  /// Open. The pieces that cannot be seen in place (the feeder holds bytes
  /// not scanned yet, the file's end, or mapping failed) are read.
  MappedPieces(ScanInput& input, BlockFeeder& feeder, std::size_t windowSize);
  ~MappedPieces() override;
  MappedPieces(const MappedPieces&) = delete;
  MappedPieces& operator=(const MappedPieces&) = delete;

  Piece Next(std::uint64_t offset, std::uint64_t limit) override;

  /// Whether the file shrank under the bytes just scanned, which may then
  /// have been seen as zeros past its new end, or half zeroed: by a fault
  /// there (the window is cut), by the file's size now, or by a found word
  /// holding a zero byte, which no composable word holds.
  std::error_code CheckScanned(StretchResult& out, std::size_t foundFrom) override;

 private:
  /// The reader's bytes [offset, offset + size) in memory, fewer where the
  /// window or the file ends (as it stands when a window is mapped). Empty
  /// when nothing can be mapped there.
  std::string_view View(std::uint64_t offset, std::size_t size);

  /// Where the reader's data ends now, when the file ends before the end of
  /// the bytes handed out in place: it shrank under them, perhaps without a
  /// fault (the part of its new last page past its end is zeroed, perhaps
  /// while it was looked at). A truncation sets the file's size before it
  /// zeroes or unmaps anything, so a size taken after the bytes were looked
  /// at tells which of them may have changed: only those past the new end.
  std::optional<std::uint64_t> ShrunkEnd() const;

  bool MapAt(std::uint64_t offset);
  void Unmap();

  ScanInput& input_;
  ReadPieces read_;
  BlockFeeder& feeder_;
  std::uint64_t size_;  // the file's size known at Open
  std::size_t windowSize_;
  bool failed_ = false;  // mapping does not work for this file: read it
  std::unique_ptr<MappedBytes> map_;
  std::uint64_t windowBegin_ = 0;  // reader offsets of the window's bytes
  std::uint64_t windowEnd_ = 0;
  const char* windowData_ = nullptr;      // the byte at windowBegin_
  std::uint64_t viewedEnd_ = 0;           // the end of the bytes handed out
  std::unique_ptr<BusErrorGuard> guard_;  // the SIGBUS guard
};

}  // namespace scan
