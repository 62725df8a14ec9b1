#include "search/scan/mapped_pieces.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "search/scan/bus_error_guard.h"

namespace scan {

MappedPieces::MappedPieces(ScanInput& input, StretchScanner& scanner, std::size_t windowSize)
    : read_(input, scanner),
      scanner_(scanner),
      file_(*input.Mappable()),
      windowSize_(std::max<std::size_t>(64, windowSize / 64 * 64)) {}

MappedPieces::~MappedPieces() { Unmap(); }

Piece MappedPieces::Next(std::uint64_t offset, std::uint64_t limit) {
  if (scanner_.allScanned()) {
    const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(scanner_.inPlaceSize(), limit));
    if (const std::string_view bytes = View(offset, want); !bytes.empty()) return {bytes, true, false, {}};
  }
  return read_.Next(offset, limit);
}

std::error_code MappedPieces::CheckScanned(StretchResult& out, std::size_t foundFrom) {
  bool shrank = guard_ && guard_->cut();
  if (const std::optional<std::uint64_t> end = ShrunkEnd()) {
    // The words found past the new end are dropped, and the damaged ones.
    out.DropFoundPast(foundFrom, *end);
    shrank = true;
  }
  if (out.DropDamagedFound(foundFrom)) shrank = true;
  return shrank ? FileShrankError() : std::error_code();
}

std::string_view MappedPieces::View(std::uint64_t offset, std::size_t size) {
  if (offset < windowBegin_ || offset >= windowEnd_) {
    if (failed_ || !MapAt(offset)) return {};
  }
  const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(size, windowEnd_ - offset));
  viewedEnd_ = std::max(viewedEnd_, offset + count);
  return {windowData_ + (offset - windowBegin_), count};
}

std::optional<std::uint64_t> MappedPieces::ShrunkEnd() const {
  struct stat info {};
  if (viewedEnd_ == 0 || ::fstat(file_.fd, &info) != 0) return std::nullopt;
  const auto size = static_cast<std::uint64_t>(info.st_size);
  if (size >= file_.origin + viewedEnd_) return std::nullopt;
  return size > file_.origin ? size - file_.origin : 0;
}

// The file's size is asked again for every window: a file that shrank
// before is mapped only as far as it goes now (the scan reads on from there
// and meets its end), so that only a shrinking during a window cuts it.
bool MappedPieces::MapAt(std::uint64_t offset) {
  Unmap();
  struct stat info {};
  if (::fstat(file_.fd, &info) != 0) return false;
  const std::uint64_t fileEnd =
      std::min<std::uint64_t>(static_cast<std::uint64_t>(info.st_size), file_.origin + file_.size);
  const std::uint64_t at = file_.origin + offset;
  if (at >= fileEnd) return false;
  static const auto pageSize = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
  const std::uint64_t mapBegin =
      (at - std::min<std::uint64_t>(at, scanner_.lookBehind())) / pageSize * pageSize;
  // at + windowSize_ could wrap past 2^64 for a huge window: measure from `at`.
  const std::uint64_t end = at + std::min<std::uint64_t>(windowSize_, fileEnd - at);
  const auto length = static_cast<std::size_t>(end - mapBegin);
  // Populated in the one call rather than by a fault per page as the scan
  // first touches each (where the first touch of a mapped page is dear in
  // itself, as under shadow page tables, neither helps: see
  // docs/measurements.md).
  void* map =
      ::mmap(nullptr, length, PROT_READ, MAP_SHARED | MAP_POPULATE, file_.fd, static_cast<off_t>(mapBegin));
  if (map == MAP_FAILED) {
    failed_ = true;
    return false;
  }
  guard_ = std::make_unique<BusErrorGuard>(map, length);
  if (!guard_->active()) {
    guard_.reset();
    ::munmap(map, length);
    failed_ = true;
    return false;
  }
  map_ = static_cast<char*>(map);
  mapLength_ = length;
  windowBegin_ = offset;
  windowEnd_ = offset + (end - at);
  windowData_ = map_ + (at - mapBegin);
  return true;
}

void MappedPieces::Unmap() {
  if (map_ == nullptr) return;
  guard_.reset();
  ::munmap(map_, mapLength_);
  map_ = nullptr;
  windowBegin_ = windowEnd_ = 0;
}

}  // namespace scan
