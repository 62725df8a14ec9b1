// The one way a stretch [begin, end) of a dictionary is read and scanned,
// by the one-thread scan (the stretch from the words' start to the end of
// the data) and by each thread of the parallel scan.
#pragma once

#include <cstdint>
#include <functional>

#include "search/scan/encoding_choice.h"
#include "search/scan/mapped_window.h"
#include "search/scan/scan_input.h"
#include "search/scan/stretch_result.h"
#include "search/scan/stretch_scanner.h"

namespace scan {

/// A stretch's end that is the end of the data, wherever that is.
inline constexpr std::uint64_t kDataEnd = UINT64_MAX;

/// What to do at the data's first non-ASCII byte while the encoding is unknown.
enum class AtFirstNonAscii {
  kDecide,  ///< choose the encoding there and go on with its scanner
  kStop,    ///< stop unscanned from that read on (the stretch is scanned again)
};

struct Stretch {
  std::uint64_t begin;
  std::uint64_t end;        ///< kDataEnd, or begin plus a multiple of 64
  std::uint64_t dataStart;  ///< where the words begin: nothing before it is looked at
};

/// Reads `stretch` through `input` and scans it into `out` with `reader`,
/// which it starts; with a `window`, the bytes it maps are scanned where they
/// lie, and only the rest is read. A word belongs to the stretch that holds its end.
/// `afterRead`, when given, is called after each read has been scanned (the
/// one-thread scan reports there). At the end of the data, or at a read
/// failure (FileShrankError() when the mapped file shrank under the scan),
/// out.atEnd() is set.
void ScanStretch(ScanInput& input, const Stretch& stretch, StretchScanner& reader, MappedWindow* window,
                 EncodingChoice& encoding, AtFirstNonAscii atFirstNonAscii, StretchResult& out,
                 const std::function<void()>& afterRead);

}  // namespace scan
