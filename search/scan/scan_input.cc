/*
 * Routes every read through bytes kept from a read-ahead, then through the reader, while enforcing
 * a recorded failure offset and spotting a file that shrank. ReadAhead records its own failures
 * with FailAt, so later reads stop at the same offset. Read records its errors in firstFailure_
 * under a mutex, because positional readers are read from several threads at once.
 */
#include "search/scan/scan_input.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace scan {

ScanInput::ScanInput(ByteReader& reader, std::string readAhead, std::error_code errorAfter,
                     std::uint64_t readAheadSize)
    : reader_(reader), sizeAtOpen_(positional() ? reader.Size() : std::nullopt), kept_(std::move(readAhead)) {
  // A sequential reader failed right after its kept bytes; a positional reader names the offset
  // itself.
  if (errorAfter) FailAt(positional() ? readAheadSize : kept_.size(), errorAfter);
}

void ScanInput::FailAt(std::uint64_t offset, std::error_code error) {
  // Only the earliest failure offset is kept; a later one lies past it and can never be reached.
  if (failAt_ && *failAt_ <= offset) return;
  failAt_ = offset;
  failure_ = error;
}

std::size_t ScanInput::Read(std::uint64_t offset, char* buffer, std::size_t size, std::error_code& error) {
  bool cut = false;
  if (failAt_ && offset + size > *failAt_) {
    cut = true;
    // Cuts the read at the failure offset. For example, failAt_ 100, offset 90 and size 20 give
    // size 10; an offset at or past 100 gives 0.
    size = offset >= *failAt_ ? 0 : static_cast<std::size_t>(*failAt_ - offset);
  }
  std::size_t count = 0;
  if (offset >= keptAt_ && offset < keptAt_ + kept_.size()) {
    count = std::min<std::size_t>(size, static_cast<std::size_t>(keptAt_ + kept_.size() - offset));
    std::memcpy(buffer, kept_.data() + (offset - keptAt_), count);
  }
  if (count < size) {
    // A sequential reader stands right after the bytes kept from it.
    assert(positional() || offset + count >= keptAt_ + kept_.size());
    count += ReadFull(reader_, offset + count, buffer + count, size - count, error);
  }
  // The stored failure is reported only when every byte up to the cut arrived; a shorter read
  // already ended on its own.
  if (count == size && cut) error = failure_;
  // A read that ends short of the size at open counts as a shrink only if the file is smaller now,
  // so a file that just ends short is not an error.
  if (!error && count < size && sizeAtOpen_ && offset + count < *sizeAtOpen_ && Shrank())
    error = FileShrankError();
  if (error) {
    std::lock_guard lock(mutex_);
    if (!firstFailure_) firstFailure_ = error;
  }
  return count;
}

std::error_code FileShrankError() {
  class Category : public std::error_category {
   public:
    const char* name() const noexcept override { return "shrinking file"; }
    std::string message(int) const override { return "the file shrank while it was read"; }
  };
  static const Category category;
  return {1, category};
}

bool ScanInput::Shrank() const {
  const std::optional<std::uint64_t> sizeNow = reader_.SizeNow();
  return sizeAtOpen_ && sizeNow && *sizeNow < *sizeAtOpen_;
}

std::optional<std::uint64_t> ScanInput::MappableSize() const {
  std::optional<std::uint64_t> size = reader_.MappableSize();
  if (size && failAt_) size = std::min(*size, *failAt_);
  return size;
}

std::error_code ScanInput::firstFailure() const {
  std::lock_guard lock(mutex_);
  return firstFailure_;
}

std::string_view ScanInput::ReadAhead(std::uint64_t offset, std::size_t size, std::error_code& error) {
  // Bytes kept from before and not read yet stay kept.
  const std::uint64_t keptEnd = keptAt_ + kept_.size();
  // Grows the request so kept bytes not yet consumed stay kept. For example, with [0,100) kept,
  // ReadAhead(20, 50) keeps [20,100).
  if (offset >= keptAt_ && keptEnd > offset + size) size = static_cast<std::size_t>(keptEnd - offset);
  std::string bytes(size, '\0');
  bytes.resize(Read(offset, bytes.data(), size, error));
  // Every later read then meets this failure at the same offset.
  if (error) FailAt(offset + bytes.size(), error);
  // What is kept from before lies behind `offset` by now: reads go forward.
  kept_ = std::move(bytes);
  keptAt_ = offset;
  return kept_;
}

}  // namespace scan
