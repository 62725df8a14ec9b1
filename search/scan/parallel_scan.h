// Several threads scanning a file in stretches ("units") of a few MiB, the
// results reported in file order on the calling thread.
#pragma once

#include <cstdint>
#include <system_error>

#include "search/byte_source.h"
#include "search/scan/block_scanner.h"
#include "search/scan/ordered_notifier.h"

namespace scan {

struct ParallelPlan {
  unsigned threads;      ///< the caller's thread and threads - 1 helpers
  std::size_t unitSize;  ///< a multiple of 64
  std::size_t readSize;  ///< each thread's read buffer
  std::uint64_t start;   ///< offset of the first unit
};

/// Scans `source` (which must offer ReadAt) from plan.start to its end and
/// reports every unit through `notifier`, in order, on the calling thread.
/// Returns the read error that ended the scan, if any.
std::error_code ParallelScan(ByteSource& source, const BlockScanner& scanner, OrderedNotifier& notifier,
                             const ParallelPlan& plan);

}  // namespace scan
