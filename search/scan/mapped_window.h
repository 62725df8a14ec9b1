// A regular file's bytes seen in place, through a window of a few MiB mapped
// at a time, instead of copied out of the page cache by read(). The window
// moves on as the scan does, and what lies behind is unmapped: a 1 GB file
// holds no more of the process's memory than a window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>

#include "search/byte_source.h"

namespace scan {

class BusErrorGuard;

/// The error that ends a scan when the file shrank while a window of it was
/// mapped: the bytes past its new end could not be seen.
std::error_code FileShrankError();

class MappedWindow {
 public:
  /// Maps `file` in windows of `windowSize` bytes of the source (a multiple
  /// of 64), each with the `lookBehind` bytes before it (or those back to the
  /// file's start) mapped too, never past file.size.
  MappedWindow(const MappableFile& file, std::size_t windowSize, std::size_t lookBehind);
  ~MappedWindow();
  MappedWindow(const MappedWindow&) = delete;
  MappedWindow& operator=(const MappedWindow&) = delete;

  /// The source's bytes [offset, offset + size) in memory, the lookBehind
  /// bytes before `offset` mapped too; fewer where the window or the file
  /// ends (as it stands when a window is mapped). Empty when nothing can be
  /// mapped there (the file's end, or mapping failed): read those bytes.
  std::string_view View(std::uint64_t offset, std::size_t size);

  /// Whether the file shrank under the current window while its bytes were
  /// looked at: those past the new end read as zero bytes.
  bool cut() const;

  /// Where the source's data ends now, when the file ends before the end of
  /// the bytes handed out in place: it shrank under them, perhaps without a
  /// fault (the part of its new last page past its end is zeroed, perhaps
  /// while it was looked at). A truncation sets the file's size before it
  /// zeroes or unmaps anything, so a size taken after the bytes were looked
  /// at tells which of them may have changed: only those past the new end.
  std::optional<std::uint64_t> ShrunkEnd() const;

 private:
  bool MapAt(std::uint64_t offset);
  void Unmap();

  MappableFile file_;
  std::size_t windowSize_;
  std::size_t lookBehind_;
  bool failed_ = false;  // mapping does not work for this file: read it
  char* map_ = nullptr;
  std::size_t mapLength_ = 0;
  std::uint64_t windowBegin_ = 0;  // source offsets of the window's bytes
  std::uint64_t windowEnd_ = 0;
  const char* windowData_ = nullptr;      // the byte at windowBegin_
  std::uint64_t viewedEnd_ = 0;           // the end of the bytes handed out
  std::unique_ptr<BusErrorGuard> guard_;  // the SIGBUS guard, where the system has one
};

}  // namespace scan
