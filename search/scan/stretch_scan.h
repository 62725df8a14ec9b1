// The one way a stretch [begin, end) of a dictionary is scanned, piece after
// piece, by the one-thread scan (the stretch from the words' start to the end
// of the data, each piece reported as soon as it is scanned) and by each
// thread of the parallel scan.
#pragma once

#include <cstdint>

#include "search/scan/block_feeder.h"
#include "search/scan/encoding_choice.h"
#include "search/scan/piece_reader.h"
#include "search/scan/scan_input.h"
#include "search/scan/stretch_result.h"

namespace scan {

/// A stretch's end that is the end of the data, wherever that is.
inline constexpr std::uint64_t kDataEnd = UINT64_MAX;

/// What to do at the data's first non-ASCII byte while the encoding is unknown.
enum class AtFirstNonAscii {
  kDecide,  ///< choose the encoding there and go on with its scanner
  kStop,    ///< stop unscanned from that piece on (the stretch is scanned again)
};

struct Stretch {
  std::uint64_t begin;
  std::uint64_t end;        ///< kDataEnd, or begin plus a multiple of 64
  std::uint64_t dataStart;  ///< where the words begin: nothing before it is looked at
};

/// One thread's way through stretches: its feeder and the reader of its
/// pieces. A word belongs to the stretch that holds its end.
class StretchScan {
 public:
  StretchScan(ScanInput& input, EncodingChoice& encoding, BlockFeeder& feeder, PieceReader& pieces,
              AtFirstNonAscii atFirstNonAscii)
      : input_(input),
        encoding_(encoding),
        feeder_(feeder),
        pieces_(pieces),
        atFirstNonAscii_(atFirstNonAscii) {}

  /// Starts `stretch`. False when the data ends or fails before it: `out`
  /// says which (the stretch before says so too).
  bool Start(const Stretch& stretch, StretchResult& out);

  /// Scans the next piece of the stretch into `out`. False once the stretch
  /// is over, out.end() telling how: at its end, the data's end, a read
  /// failure (FileShrankError() when a mapped file shrank under the scan),
  /// or stopped for the encoding.
  bool Next(StretchResult& out);

 private:
  ScanInput& input_;
  EncodingChoice& encoding_;
  BlockFeeder& feeder_;
  PieceReader& pieces_;
  AtFirstNonAscii atFirstNonAscii_;
  std::uint64_t offset_ = 0;
  std::uint64_t end_ = 0;
};

}  // namespace scan
