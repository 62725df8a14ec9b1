/*
 * Serves a string as a ByteReader: sequential reads advance a private position through ReadAt.
 */
#include "testing/memory_reader.h"

#include <algorithm>
#include <cstring>

std::size_t MemoryReader::Read(char* buffer, std::size_t size, std::error_code& error) {
  const std::size_t count = ReadAt(position_, buffer, size, error);
  position_ += count;
  return count;
}

// Never reports an error: past the end it returns 0, and a read near the end is cut to the
// remaining bytes.
std::size_t MemoryReader::ReadAt(std::uint64_t offset, char* buffer, std::size_t size, std::error_code&) {
  if (offset >= data_.size()) return 0;
  const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(size, data_.size() - offset));
  std::memcpy(buffer, data_.data() + offset, count);
  return count;
}
