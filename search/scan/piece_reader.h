// Where the bytes of a stretch come from, piece after piece: read into the
// feeder's buffer, or seen where they lie in a mapped file. The scan of a
// stretch asks for the next piece and scans it, whichever it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <system_error>

#include "search/scan/block_feeder.h"
#include "search/scan/scan_input.h"
#include "search/scan/stretch_result.h"

namespace scan {

/// The next bytes of a stretch.
struct Piece {
  std::string_view bytes;
  /// Where they lie: true in place (BlockFeeder::ScanInPlace), false in
  /// the feeder's buffer (BlockFeeder::Commit).
  bool inPlace = false;
  /// Whether the data ends, or failed (`error` set), right after them.
  bool dataEnds = false;
  std::error_code error;
};

class PieceReader {
 public:
  virtual ~PieceReader() = default;

  /// The next piece at reader offset `offset`, at most `limit` bytes (at
  /// least 1) and never empty unless the data ends there.
  virtual Piece Next(std::uint64_t offset, std::uint64_t limit) = 0;

  /// After a piece was scanned into `out`: the error that ends the data
  /// when its bytes may have changed under the scan (a mapped file shrank),
  /// the words found from the `foundFrom`-th on that it spoiled dropped.
  virtual std::error_code CheckScanned(StretchResult& /*out*/, std::size_t /*foundFrom*/) { return {}; }
};

/// Reads every piece into the feeder's buffer.
class ReadPieces : public PieceReader {
 public:
  ReadPieces(ScanInput& input, BlockFeeder& feeder) : input_(input), feeder_(feeder) {}
  Piece Next(std::uint64_t offset, std::uint64_t limit) override;

 private:
  ScanInput& input_;
  BlockFeeder& feeder_;
};

/// Makes each thread's piece reader for one scan: a regular file of at
/// least `mapFrom` bytes is mapped in windows of `mapWindowSize` bytes
/// (0: read) where the build maps files at all; anything else is read.
class PieceReaderMaker {
 public:
  PieceReaderMaker(ScanInput& input, std::size_t mapWindowSize, std::uint64_t mapFrom);
  std::unique_ptr<PieceReader> Make(BlockFeeder& feeder) const;

 private:
  ScanInput& input_;
  std::size_t mapWindowSize_ = 0;  // 0: read
};

}  // namespace scan
