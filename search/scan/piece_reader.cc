/*
 * Supplies each piece of a stretch either by reading it into the feeder's buffer or through a
 * mapped file. The maker settles the mapping choice once, when it is built, and then Make gives
 * each thread a reader bound to that thread's feeder.
 */
#include "search/scan/piece_reader.h"

#include <algorithm>
#include <string>

#if SOSTAV_MAPPED_FILES
#include "search/scan/mapped_pieces.h"
#endif

namespace scan {

Piece ReadPieces::Next(std::uint64_t offset, std::uint64_t limit) {
  // The min is taken in 64 bits before narrowing, so a limit counted to kDataEnd cannot wrap. For
  // example, a 128 KiB buffer with 40 bytes left reads 40.
  const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(feeder_.spaceSize(), limit));
  Piece piece;
  piece.bytes = {feeder_.space(), input_.Read(offset, feeder_.space(), want, piece.error)};
  // A short read is the data's end or a failure.
  piece.dataEnds = piece.bytes.size() < want;
  return piece;
}

PieceReaderMaker::PieceReaderMaker(ScanInput& input, [[maybe_unused]] std::size_t mapWindowSize,
                                   [[maybe_unused]] std::uint64_t mapFrom)
    : input_(input) {
#if SOSTAV_MAPPED_FILES
  const auto size = input.MappableSize();
  // Mapping is chosen only for a reader that reports a mappable size of at least mapFrom;
  // otherwise the window stays 0 and Make falls back to ReadPieces.
  if (size && *size >= mapFrom) mapWindowSize_ = mapWindowSize;
#endif
}

std::unique_ptr<PieceReader> PieceReaderMaker::Make(BlockFeeder& feeder) const {
#if SOSTAV_MAPPED_FILES
  if (mapWindowSize_ > 0) return std::make_unique<MappedPieces>(input_, feeder, mapWindowSize_);
#endif
  return std::make_unique<ReadPieces>(input_, feeder);
}

}  // namespace scan
