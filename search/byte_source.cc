#include "search/byte_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

std::size_t ByteSource::ReadAt(std::uint64_t, char*, std::size_t, std::error_code& error) {
  error = std::make_error_code(std::errc::operation_not_supported);
  return 0;
}

namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

/// A file descriptor read with read() and, for regular files, pread().
class DescriptorByteSource : public ByteSource {
 public:
  DescriptorByteSource(int fd, bool owned) : fd_(fd), owned_(owned) {
    struct stat info {};
    if (::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode)) {
      const off_t position = ::lseek(fd_, 0, SEEK_CUR);
      regular_ = position >= 0;
      if (regular_) {
        origin_ = static_cast<std::uint64_t>(position);
        const auto size = static_cast<std::uint64_t>(info.st_size);
        size_ = size > origin_ ? size - origin_ : 0;
      }
    }
  }
  ~DescriptorByteSource() override {
    if (owned_) ::close(fd_);
  }
  DescriptorByteSource(const DescriptorByteSource&) = delete;
  DescriptorByteSource& operator=(const DescriptorByteSource&) = delete;

  std::size_t Read(char* buffer, std::size_t size, std::error_code& error) override {
    for (;;) {
      const ssize_t count = ::read(fd_, buffer, size);
      if (count >= 0) return static_cast<std::size_t>(count);
      if (errno == EINTR) continue;
      error = LastError();
      return 0;
    }
  }

  std::optional<std::uint64_t> Size() const override { return size_; }

  bool CanReadAt() const override { return regular_; }

  std::optional<MappableFile> Mappable() const override {
    if (!regular_ || size_.value_or(0) == 0) return std::nullopt;
    return MappableFile{fd_, origin_, *size_};
  }

  std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t size, std::error_code& error) override {
    for (;;) {
      const ssize_t count = ::pread(fd_, buffer, size, static_cast<off_t>(origin_ + offset));
      if (count >= 0) return static_cast<std::size_t>(count);
      if (errno == EINTR) continue;
      error = LastError();
      return 0;
    }
  }

 private:
  int fd_;
  bool owned_;
  bool regular_ = false;
  std::uint64_t origin_ = 0;  // where the descriptor stood when it was handed over
  std::optional<std::uint64_t> size_;
};

}  // namespace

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

const std::error_category& NotRegularFileCategory() {
  class Category : public std::error_category {
   public:
    const char* name() const noexcept override { return "file kind"; }
    std::string message(int type) const override {
      switch (static_cast<mode_t>(type)) {
        case S_IFIFO:
          return "Not a regular file: a named pipe";
        case S_IFCHR:
          return "Not a regular file: a character device";
        case S_IFBLK:
          return "Not a regular file: a block device";
        case S_IFSOCK:
          return "Not a regular file: a socket";
        default:
          return "Not a regular file";
      }
    }
  };
  static const Category category;
  return category;
}

std::unique_ptr<ByteSource> OpenFileSource(const std::string& path, std::error_code& error, FileKinds kinds) {
  const bool regularOnly = kinds == FileKinds::RegularFilesOnly;
  struct stat info {};
  // A device is not even opened: opening some has effects of its own.
  if (regularOnly && ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
    error = {static_cast<int>(info.st_mode & S_IFMT), NotRegularFileCategory()};
    return nullptr;
  }
  // Without O_NONBLOCK, opening a pipe waits for a writer, perhaps for ever;
  // the descriptor's own type is checked again, the file may have changed.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | (regularOnly ? O_NONBLOCK : 0));
  if (fd < 0) {
    error = LastError();
    return nullptr;
  }
  if (::fstat(fd, &info) != 0) {
    error = LastError();
    ::close(fd);
    return nullptr;
  }
  if (S_ISDIR(info.st_mode)) {
    error = std::make_error_code(std::errc::is_a_directory);
    ::close(fd);
    return nullptr;
  }
  if (regularOnly && !S_ISREG(info.st_mode)) {
    error = {static_cast<int>(info.st_mode & S_IFMT), NotRegularFileCategory()};
    ::close(fd);
    return nullptr;
  }
  // Reads of a regular file wait for the disk as usual.
  if (regularOnly && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    error = LastError();
    ::close(fd);
    return nullptr;
  }
  error.clear();
  return std::make_unique<DescriptorByteSource>(fd, true);
}

std::unique_ptr<ByteSource> DescriptorSource(int fd) {
  return std::make_unique<DescriptorByteSource>(fd, false);
}

MemorySource::MemorySource(std::string data, std::optional<std::uint64_t> failAt, bool sizeKnown)
    : data_(std::move(data)), failAt_(failAt), sizeKnown_(sizeKnown) {}

std::size_t MemorySource::Read(char* buffer, std::size_t size, std::error_code& error) {
  const std::size_t count = ReadAt(position_, buffer, size, error);
  position_ += count;
  return count;
}

std::optional<std::uint64_t> MemorySource::Size() const {
  if (!sizeKnown_) return std::nullopt;
  return data_.size();
}

std::size_t MemorySource::ReadAt(std::uint64_t offset, char* buffer, std::size_t size,
                                 std::error_code& error) {
  std::uint64_t end = data_.size();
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
