// Where a dictionary's bytes come from: a file, a pipe, or memory in tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Bytes of a file mapped into memory, unmapped when it is destroyed.
class MappedBytes {
 public:
  virtual ~MappedBytes() = default;
  virtual std::string_view bytes() const = 0;
};

class ByteReader {
 public:
  virtual ~ByteReader() = default;

  /// Reads up to `size` bytes from the current position into `buffer`.
  /// Returns the count read; 0 means the end of the data, or a failure, which
  /// is then set in `error`.
  virtual std::size_t Read(char* buffer, std::size_t size, std::error_code& error) = 0;

  /// The size in bytes when it is known up front (a regular file), else nothing.
  virtual std::optional<std::uint64_t> Size() const = 0;

  /// Whether ReadAt works: positional reads that may run on several threads
  /// at once and leave the current position alone.
  virtual bool CanReadAt() const { return false; }

  /// Reads up to `size` bytes at `offset`; 0 at the end or on failure (set in `error`).
  virtual std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t size, std::error_code& error);

  /// The size known at Open when the reader's bytes may be mapped instead of
  /// read (Map works): a regular file that is not empty. Nothing for a pipe,
  /// a device, a file of /proc (its size is 0) or memory.
  virtual std::optional<std::uint64_t> MappableSize() const { return std::nullopt; }

  /// For a regular file, where it ends now, from offset 0: a file may
  /// shrink or grow while it is read. Nothing for any other reader.
  virtual std::optional<std::uint64_t> SizeNow() const { return std::nullopt; }

  /// Maps the reader's bytes [offset, offset + size) of a mappable reader;
  /// nothing when that fails. The mapping is not checked against the file's
  /// end: touching a byte past where the file ends by then faults (SIGBUS).
  virtual std::unique_ptr<MappedBytes> Map(std::uint64_t offset, std::size_t size) const;
};

/// Which files OpenFileReader takes.
enum class FileKinds {
  /// Whatever can be read as a stream of bytes: regular files, pipes,
  /// devices (a command line reads them as cat does). Opening a pipe waits
  /// for its writer.
  Streams,
  /// Only regular files, the kind that ends and never blocks: a pipe or a
  /// device is refused at once, without waiting for a writer.
  RegularFilesOnly,
};

/// Opens a file for reading. A directory or anything else that is not a
/// readable stream of bytes gives an error instead of an empty reader, as
/// does a file that `kinds` leaves out (NotRegularFileCategory).
std::unique_ptr<ByteReader> OpenFileReader(const std::string& path, std::error_code& error,
                                           FileKinds kinds = FileKinds::Streams);

/// The errors of a file refused as not regular; the value is its type
/// (S_IFIFO, S_IFCHR, ...) and the message says which kind it is.
const std::error_category& NotRegularFileCategory();

/// The NotRegularFileCategory value of a name Windows gives to a device in
/// every folder (CON, NUL, AUX, COM1..., with any extension: "nul.txt").
inline constexpr int kWindowsDeviceName = 0x100;

/// Reads an already open descriptor (standard input) from where it stands,
/// as cat does. A regular file offers positional reads, its offset 0 being
/// that position and its size what is left from there.
std::unique_ptr<ByteReader> DescriptorReader(int fd);

/// Reads until `size` bytes are in `buffer`, the data ends or a read fails
/// (set in `error`); returns the count read. A reader with positional reads
/// is read at `offset`; any other from its current position, which must be
/// `offset`.
std::size_t ReadFull(ByteReader& reader, std::uint64_t offset, char* buffer, std::size_t size,
                     std::error_code& error);

/// The whole of a small input (a position, a table of values) from its
/// start, or nothing with `error` set: std::errc::file_too_large when it
/// holds more than `limit` bytes. One byte past the limit is read, whatever
/// a size said: the file may grow, and a device never ends.
std::optional<std::string> ReadSmall(ByteReader& reader, std::size_t limit, std::error_code& error);
