/*
 * Supplies each piece of a stretch by reading it into the scanner's buffer, or through a mapped
 * file when the maker chose mapping at construction. Make then builds one source per scanner.
 */
#include "search/scan/piece_source.h"

#include <algorithm>
#include <string>

#if SOSTAV_MAPPED_FILES
#include "search/scan/mapped_pieces.h"
#endif

namespace scan {

Piece ReadPieces::Next(std::uint64_t offset, std::uint64_t limit) {
  // Reads at most what the buffer holds and what the stretch has left, compared in 64 bits before
  // narrowing.
  const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(scanner_.spaceSize(), limit));
  Piece piece;
  piece.bytes = {scanner_.space(), input_.Read(offset, scanner_.space(), want, piece.error)};
  // A short read is the data's end or a failure.
  piece.dataEnds = piece.bytes.size() < want;
  return piece;
}

PieceSourceMaker::PieceSourceMaker(ScanInput& input, [[maybe_unused]] std::size_t mapWindowSize,
                                   [[maybe_unused]] std::uint64_t mapFrom)
    : input_(input) {
#if SOSTAV_MAPPED_FILES
  const auto size = input.MappableSize();
  // Without a mappable size at or above mapFrom the window stays 0, so every source reads.
  if (size && *size >= mapFrom) mapWindowSize_ = mapWindowSize;
#endif
}

std::unique_ptr<PieceSource> PieceSourceMaker::Make(StretchScanner& scanner) const {
#if SOSTAV_MAPPED_FILES
  if (mapWindowSize_ > 0) return std::make_unique<MappedPieces>(input_, scanner, mapWindowSize_);
#endif
  return std::make_unique<ReadPieces>(input_, scanner);
}

}  // namespace scan
