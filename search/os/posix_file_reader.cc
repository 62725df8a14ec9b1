// The file reader on POSIX systems: descriptors read with read() and pread().
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "search/byte_reader.h"

namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

/// Pages of a file mapped, and the bytes asked for within them.
class MappedPages : public MappedBytes {
 public:
  MappedPages(void* pages, std::size_t length, std::string_view bytes)
      : pages_(pages), length_(length), bytes_(bytes) {}
  ~MappedPages() override { ::munmap(pages_, length_); }
  MappedPages(const MappedPages&) = delete;
  MappedPages& operator=(const MappedPages&) = delete;

  std::string_view bytes() const override { return bytes_; }

 private:
  void* pages_;
  std::size_t length_;
  std::string_view bytes_;
};

/// A file descriptor read with read() and, for regular files, pread().
class DescriptorByteReader : public ByteReader {
 public:
  DescriptorByteReader(int fd, bool owned) : fd_(fd), owned_(owned) {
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
  ~DescriptorByteReader() override {
    if (owned_) ::close(fd_);
  }
  DescriptorByteReader(const DescriptorByteReader&) = delete;
  DescriptorByteReader& operator=(const DescriptorByteReader&) = delete;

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

  std::optional<std::uint64_t> MappableSize() const override {
    if (!regular_ || size_.value_or(0) == 0) return std::nullopt;
    return size_;
  }

  std::optional<std::uint64_t> SizeNow() const override {
    struct stat info {};
    if (!regular_ || ::fstat(fd_, &info) != 0) return std::nullopt;
    const auto size = static_cast<std::uint64_t>(info.st_size);
    return size > origin_ ? size - origin_ : 0;
  }

  std::unique_ptr<MappedBytes> Map(std::uint64_t offset, std::size_t size) const override {
    if (!MappableSize() || size == 0) return nullptr;
    static const auto pageSize = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    const std::uint64_t at = origin_ + offset;
    const std::uint64_t pagesBegin = at / pageSize * pageSize;
    const auto length = static_cast<std::size_t>(at - pagesBegin) + size;
    // Populated in the one call rather than by a fault per page as the scan
    // first touches each (where the first touch of a mapped page is dear in
    // itself, as under shadow page tables, neither helps: see
    // docs/measurements.md).
    void* pages =
        ::mmap(nullptr, length, PROT_READ, MAP_SHARED | MAP_POPULATE, fd_, static_cast<off_t>(pagesBegin));
    if (pages == MAP_FAILED) return nullptr;
    return std::make_unique<MappedPages>(
        pages, length, std::string_view(static_cast<const char*>(pages) + (at - pagesBegin), size));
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

std::unique_ptr<ByteReader> OpenFileReader(const std::string& path, std::error_code& error, FileKinds kinds) {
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
    // A socket cannot be opened at all ("No such device or address"): say
    // what it is instead.
    if (errno == ENXIO && ::stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode))
      error = {static_cast<int>(S_IFSOCK), NotRegularFileCategory()};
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
  return std::make_unique<DescriptorByteReader>(fd, true);
}

std::unique_ptr<ByteReader> DescriptorReader(int fd) {
  return std::make_unique<DescriptorByteReader>(fd, false);
}
