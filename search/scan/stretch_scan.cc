/*
 * Scans a stretch piece by piece. Start checks the look-behind bytes before the stretch and primes
 * the feeder. Each Next call takes one piece, settles the encoding at its first non-ASCII byte if
 * needed, feeds the piece in place or from the buffer, and lets the piece reader discard words
 * whose bytes may have changed.
 */
#include "search/scan/stretch_scan.h"

#include <algorithm>
#include <string>

#include "search/text_encoding.h"

namespace scan {

bool StretchScan::Start(const Stretch& stretch, StretchResult& out) {
  std::error_code error;
  // Whether the stretch begins inside a word, and where that word began.
  std::string before(static_cast<std::size_t>(
                         std::min<std::uint64_t>(feeder_.lookBehind(), stretch.begin - stretch.dataStart)),
                     '\0');
  // A short read here means the data ended or failed before the stretch began.
  if (input_.Read(stretch.begin - before.size(), before.data(), before.size(), error) < before.size()) {
    out.SetDataEnd(error);
    return false;
  }
  feeder_.Start(stretch.begin, before);
  offset_ = stretch.begin;
  end_ = stretch.end;
  return offset_ < end_;
}

bool StretchScan::Next(StretchResult& out) {
  Piece piece = pieces_.Next(offset_, end_ - offset_);
  if (!encoding_.known()) {
    if (const std::size_t ascii = FirstNonAscii(piece.bytes); ascii < piece.bytes.size()) {
      if (atFirstNonAscii_ == AtFirstNonAscii::kStop) {
        out.SetStoppedForEncoding();
        return false;
      }
      using ReadEnd = EncodingChoice::ReadEnd;
      // Passes the bytes from the first non-ASCII byte onward, with how the read ended, so the
      // decision can read further if needed.
      encoding_.Decide(input_, offset_ + ascii, piece.bytes.substr(ascii),
                       !piece.dataEnds ? ReadEnd::kMore
                       : piece.error   ? ReadEnd::kFailure
                                       : ReadEnd::kDataEnds);
      // The feeder must scan with the scanner just chosen before this piece is committed.
      feeder_.Rebind(encoding_.scanner());
    }
  }
  // Marks this piece's first found word, so the check looks only at words this piece added.
  const std::size_t foundBefore = out.found().size();
  if (piece.inPlace) {
    feeder_.ScanInPlace(piece.bytes, out);
  } else {
    feeder_.Commit(piece.bytes.size(), out);
  }
  offset_ += piece.bytes.size();
  std::error_code error = piece.error;
  bool dataEnds = piece.dataEnds;
  if (!error) {
    error = pieces_.CheckScanned(out, foundBefore);
    if (error) dataEnds = true;
  }
  if (dataEnds) {
    const std::size_t foundBeforeEnd = out.found().size();
    // Finish can add the last word, so the count was taken first and those words are checked again
    // afterward.
    feeder_.Finish(error, out);
    if (!error) {
      if (const std::error_code shrank = pieces_.CheckScanned(out, foundBeforeEnd)) out.SetDataEnd(shrank);
    }
    return false;
  }
  return offset_ < end_;
}

}  // namespace scan
