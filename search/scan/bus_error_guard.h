// Touching a page of a mapped file past the file's end raises SIGBUS: a file
// that shrinks while it is mapped would kill the program. The guard makes
// such a touch harmless for the mappings registered with it: the pages from
// the faulting one to the mapping's end are replaced by zero pages, the
// mapping is marked as cut, and the code that touched them goes on; it
// checks the mark once it is done with the bytes.
#pragma once

#include <cstddef>

namespace scan {

class BusErrorGuard {
 public:
  /// Registers the mapping [begin, begin + length) while this lives; the
  /// process-wide handler is installed on first use. A guard that failed to
  /// register (the handler could not be installed, or too many mappings are
  /// registered at once) does not guard: check active() before touching.
  BusErrorGuard(const void* begin, std::size_t length);
  ~BusErrorGuard();
  BusErrorGuard(const BusErrorGuard&) = delete;
  BusErrorGuard& operator=(const BusErrorGuard&) = delete;

  bool active() const { return slot_ >= 0; }
  /// Whether a page of the mapping was touched past its file's end; it and
  /// the pages after it read as zero bytes since.
  bool cut() const;

 private:
  int slot_ = -1;
};

}  // namespace scan
