/*
 * Supplies ByteReader's defaults, which are no positional reads and no mapping, and the loops that
 * read a reader fully. ReadFull repeats reads until the buffer is full or a read returns 0, and
 * ReadSmall uses it to take a whole small input.
 */
#include "search/byte_reader.h"

#include <algorithm>

std::size_t ByteReader::ReadAt(std::uint64_t, char*, std::size_t, std::error_code& error) {
  error = std::make_error_code(std::errc::operation_not_supported);
  return 0;
}

std::unique_ptr<MappedBytes> ByteReader::Map(std::uint64_t, std::size_t) const { return nullptr; }

std::size_t ReadFull(ByteReader& reader, std::uint64_t offset, char* buffer, std::size_t size,
                     std::error_code& error) {
  const bool positional = reader.CanReadAt();
  std::size_t filled = 0;
  while (filled < size) {
    const std::size_t count = positional
                                  ? reader.ReadAt(offset + filled, buffer + filled, size - filled, error)
                                  : reader.Read(buffer + filled, size - filled, error);
    if (count == 0) break;
    filled += count;
  }
  return filled;
}

std::optional<std::string> ReadSmall(ByteReader& reader, std::size_t limit, std::error_code& error) {
  // Reads limit + 1 bytes so that an input over the limit shows itself. With a limit of 100, a
  // 101-byte result means there is more.
  std::string text(limit + 1, '\0');
  text.resize(ReadFull(reader, 0, text.data(), text.size(), error));
  if (!error && text.size() > limit) error = std::make_error_code(std::errc::file_too_large);
  if (error) return std::nullopt;
  return text;
}
