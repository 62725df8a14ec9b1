// What a scan reads: a reader, the bytes already taken from it ahead of the
// scan, and a read failure already met. Every read of the scan goes through
// here, positional or not.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "search/byte_reader.h"

namespace scan {

/// The error that ends a scan when the file shrank under it: its bytes past
/// the new end could not be read, or those read belong to neither the old
/// file nor the new.
std::error_code FileShrankError();

class ScanInput {
 public:
  /// `readAhead`: the bytes at offset 0 on that a reader without positional
  /// reads has already given (it stands right after them). `errorAfter`: the
  /// read error met right after those bytes, or, for a positional reader,
  /// after readAheadSize bytes: reads stop there with it.
  explicit ScanInput(ByteReader& reader, std::string readAhead = {}, std::error_code errorAfter = {},
                     std::uint64_t readAheadSize = 0);

  /// Whether reads may go to any offset, on several threads at once.
  bool positional() const { return reader_.CanReadAt(); }
  std::optional<std::uint64_t> Size() const { return reader_.Size(); }

  /// The size that may be mapped instead of read, when the reader is a file
  /// to map; it goes no further than a read failure already met.
  std::optional<std::uint64_t> MappableSize() const;
  /// Where the mappable file ends now (ByteReader::SizeNow).
  std::optional<std::uint64_t> SizeNow() const { return reader_.SizeNow(); }
  /// Maps [offset, offset + size) of a mappable file (ByteReader::Map).
  std::unique_ptr<MappedBytes> Map(std::uint64_t offset, std::size_t size) const {
    return reader_.Map(offset, size);
  }

  /// Reads [offset, offset + size) until full, the end of the data, or a
  /// failure (set in `error`); returns the count read. Without positional
  /// reads, offsets must follow each other. A file whose data ends before
  /// the size it had at Open, and whose size is smaller now, shrank: that is
  /// a failure (FileShrankError). (A file of /sys, whose size says more
  /// than it holds, just ends.)
  std::size_t Read(std::uint64_t offset, char* buffer, std::size_t size, std::error_code& error);

  /// Reads [offset, offset + size) ahead, keeping the bytes to be read again;
  /// returns them, fewer at the data's end or at a failure (set in `error`),
  /// which every later read meets at the same offset. Not while other
  /// threads read.
  std::string_view ReadAhead(std::uint64_t offset, std::size_t size, std::error_code& error);

  /// The first read failure met by any read: even where the scan did not
  /// need the bytes (a stretch that turned out to lie past the data's end), a
  /// failed read fails the search.
  std::error_code firstFailure() const;

  /// Whether a file is shorter now than at Open: the bytes read may then be
  /// the old ones beyond its new end.
  bool Shrank() const;

 private:
  void FailAt(std::uint64_t offset, std::error_code error);

  ByteReader& reader_;
  std::optional<std::uint64_t> sizeAtOpen_;  // a file's, for positional readers
  std::string kept_;                         // bytes read ahead, at keptAt_
  std::uint64_t keptAt_ = 0;
  std::optional<std::uint64_t> failAt_;
  std::error_code failure_;
  mutable std::mutex mutex_;
  std::error_code firstFailure_;
};

}  // namespace scan
