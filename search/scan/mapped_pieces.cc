#include "search/scan/mapped_pieces.h"

#include <algorithm>
#include <string>

#include "search/scan/bus_error_guard.h"

namespace scan {

MappedPieces::MappedPieces(ScanInput& input, BlockFeeder& feeder, std::size_t windowSize)
    : input_(input),
      read_(input, feeder),
      feeder_(feeder),
      size_(input.MappableSize().value_or(0)),
      windowSize_(std::max<std::size_t>(64, windowSize / 64 * 64)) {}

MappedPieces::~MappedPieces() { Unmap(); }

Piece MappedPieces::Next(std::uint64_t offset, std::uint64_t limit) {
  if (feeder_.allScanned()) {
    const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(feeder_.inPlaceSize(), limit));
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
  if (viewedEnd_ == 0) return std::nullopt;
  const std::optional<std::uint64_t> size = input_.SizeNow();
  if (!size || *size >= viewedEnd_) return std::nullopt;
  return size;
}

// The file's size is asked again for every window: a file that shrank
// before is mapped only as far as it goes now (the scan reads on from there
// and meets its end), so that only a shrinking during a window cuts it.
bool MappedPieces::MapAt(std::uint64_t offset) {
  Unmap();
  const std::optional<std::uint64_t> sizeNow = input_.SizeNow();
  if (!sizeNow) return false;
  const std::uint64_t fileEnd = std::min(*sizeNow, size_);
  if (offset >= fileEnd) return false;
  const std::uint64_t mapBegin = offset - std::min<std::uint64_t>(offset, feeder_.lookBehind());
  // offset + windowSize_ could wrap past 2^64 for a huge window: measure from `offset`.
  const std::uint64_t end = offset + std::min<std::uint64_t>(windowSize_, fileEnd - offset);
  std::unique_ptr<MappedBytes> map = input_.Map(mapBegin, static_cast<std::size_t>(end - mapBegin));
  if (!map) {
    failed_ = true;
    return false;
  }
  const std::string_view bytes = map->bytes();
  guard_ = std::make_unique<BusErrorGuard>(bytes.data(), bytes.size());
  if (!guard_->active()) {
    guard_.reset();
    failed_ = true;
    return false;
  }
  map_ = std::move(map);
  windowBegin_ = offset;
  windowEnd_ = end;
  windowData_ = bytes.data() + (offset - mapBegin);
  return true;
}

void MappedPieces::Unmap() {
  if (!map_) return;
  guard_.reset();
  map_.reset();
  windowBegin_ = windowEnd_ = 0;
}

}  // namespace scan
