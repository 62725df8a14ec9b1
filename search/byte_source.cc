/*
 * Gives ByteSource the same defaults and full-read loops as ByteReader, plus MemorySource, an
 * in-memory source for tests. MemorySource can hide its size and fail with an I/O error at a
 * chosen offset. Its Read goes through ReadAt at its own position, so streaming and positional
 * reads see the same data and the same failure.
 */
#include "search/byte_source.h"

#include <algorithm>
#include <cstring>

std::size_t ByteSource::ReadAt(std::uint64_t, char*, std::size_t, std::error_code& error) {
  error = std::make_error_code(std::errc::operation_not_supported);
  return 0;
}

// A count of 0 ends the loop whether the data ended or a read failed; only `error` tells the two
// apart, and the loop never clears it.
std::size_t ReadFull(ByteSource& source, std::uint64_t offset, char* buffer, std::size_t size,
                     std::error_code& error) {
  const bool positional = source.CanReadAt();
  std::size_t filled = 0;
  while (filled < size) {
    const std::size_t count = positional
                                  ? source.ReadAt(offset + filled, buffer + filled, size - filled, error)
                                  : source.Read(buffer + filled, size - filled, error);
    if (count == 0) break;
    filled += count;
  }
  return filled;
}

std::optional<std::string> ReadSmall(ByteSource& source, std::size_t limit, std::error_code& error) {
  std::string text(limit + 1, '\0');
  text.resize(ReadFull(source, 0, text.data(), text.size(), error));
  if (!error && text.size() > limit) error = std::make_error_code(std::errc::file_too_large);
  if (error) return std::nullopt;
  return text;
}

MemorySource::MemorySource(std::string data, std::optional<std::uint64_t> failAt, bool sizeKnown)
    : data_(std::move(data)), failAt_(failAt), sizeKnown_(sizeKnown) {}

// The position advances only by what was copied, so a read that fails leaves it where it was.
std::size_t MemorySource::Read(char* buffer, std::size_t size, std::error_code& error) {
  const std::size_t count = ReadAt(position_, buffer, size, error);
  position_ += count;
  return count;
}

std::optional<std::uint64_t> MemorySource::Size() const {
  // Without sizeKnown the source reports no size, as a pipe does.
  if (!sizeKnown_) return std::nullopt;
  return data_.size();
}

std::size_t MemorySource::ReadAt(std::uint64_t offset, char* buffer, std::size_t size,
                                 std::error_code& error) {
  std::uint64_t end = data_.size();
  // The bytes before failAt read normally, and only a read starting at or past it fails. With 10
  // bytes and failAt 6, a read at offset 4 of 8 bytes returns 2. The next read, at 6, sets
  // io_error.
  if (failAt_) {
    if (offset >= *failAt_) {
      error = std::make_error_code(std::errc::io_error);
      return 0;
    }
    end = std::min<std::uint64_t>(end, *failAt_);
  }
  if (offset >= end) return 0;
  const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(size, end - offset));
  std::memcpy(buffer, data_.data() + offset, count);
  return count;
}
