// Several threads scanning a file in stretches of a few MiB each, the
// results reported in file order on the calling thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <system_error>

#include "search/scan/encoding_choice.h"
#include "search/scan/ordered_notifier.h"
#include "search/scan/piece_reader.h"
#include "search/scan/scan_input.h"

namespace scan {

struct ParallelPlan {
  unsigned threads;         ///< the caller's thread and threads - 1 helpers
  std::size_t stretchSize;  ///< a multiple of 64
  std::size_t readSize;     ///< each thread's read buffer
  std::uint64_t begin;      ///< offset of the first stretch
  std::uint64_t dataStart;  ///< where the words begin
};

/// How a parallel scan ended.
struct ParallelEnd {
  std::error_code error;  ///< the read failure that ended the data, if any
  /// Set when the data's first non-ASCII byte was met while the encoding was
  /// unknown: the scan stopped at the beginning of the stretch that holds it,
  /// everything before it reported.
  bool stoppedForEncoding = false;
  std::uint64_t stoppedAt = 0;
};

/// Scans `input` (positional), each thread through a piece reader of
/// `pieceReaders`, from plan.begin to the data's end and reports
/// every stretch through `notifier`, in order, on the calling thread. An
/// exception on any thread ends the scan: no notification follows it, the
/// helpers are joined, and it is thrown here.
ParallelEnd ParallelScan(ScanInput& input, EncodingChoice& encoding, OrderedNotifier& notifier,
                         const PieceReaderMaker& pieceReaders, const ParallelPlan& plan);

}  // namespace scan
