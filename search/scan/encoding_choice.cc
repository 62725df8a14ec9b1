/*
 * Chooses the word test of a scan by encoding. While the encoding is unknown, scanner() gives the
 * Windows-1251 scanner and maxWordBytes() gives the larger limit of the two. Decide sets the
 * encoding once, from the piece that holds the data's first non-ASCII byte.
 */
#include "search/scan/encoding_choice.h"

#include <algorithm>
#include <cassert>
#include <string>

namespace scan {

EncodingChoice::EncodingChoice(const BlockScanner* cp1251, const BlockScanner* utf8,
                               std::optional<TextEncoding> known, std::size_t pieceSize)
    : cp1251_(cp1251), utf8_(utf8), known_(known), pieceSize_(pieceSize) {
  assert(known || (cp1251 != nullptr && utf8 != nullptr));
}

const BlockScanner& EncodingChoice::scanner() const {
  return encoding() == TextEncoding::Utf8 ? *utf8_ : *cp1251_;
}

std::size_t EncodingChoice::maxWordBytes() const {
  if (known_) return scanner().maxWordBytes();
  // While unknown, the larger limit is used, so the bytes kept for a word suffice whichever
  // scanner is chosen later.
  return std::max(cp1251_->maxWordBytes(), utf8_->maxWordBytes());
}

void EncodingChoice::Decide(ScanInput& input, std::uint64_t offset, std::string_view read, ReadEnd end) {
  // Everything before `offset` is ASCII: the piece from there on decides as
  // the whole piece would.
  const std::uint64_t pieceEnd = offset - offset % pieceSize_ + pieceSize_;
  const auto wanted = static_cast<std::size_t>(pieceEnd - offset) + kEncodingPieceOverlap;
  std::string piece(read.substr(0, wanted));
  bool wholeData = end == ReadEnd::kDataEnds && piece.size() < wanted;
  if (end == ReadEnd::kMore && piece.size() < wanted) {
    std::error_code error;
    piece += input.ReadAhead(offset + piece.size(), wanted - piece.size(), error);
    // A short read-ahead counts as the whole data only when reading did not fail.
    wholeData = piece.size() < wanted && !error;
  }
  known_ = DetectEncodingOfPiece(piece, wholeData);
}

}  // namespace scan
