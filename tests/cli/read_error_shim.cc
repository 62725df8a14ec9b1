// Preloaded into sostav-cli by its tests (LD_PRELOAD) to make one file fail
// as a bad disk or a shrinking file would, without either at hand:
//
//   SOSTAV_SHIM_FILE         the file; matched by device and inode, so any
//                            path or descriptor to it counts
//   SOSTAV_SHIM_EIO_AT       a read() or pread() of it from this offset on
//                            fails with EIO; one that reaches it is cut short
//   SOSTAV_SHIM_EIO_ONCE     when set, only the first such read fails (a
//                            transient error), every later one succeeds
//   SOSTAV_SHIM_TRUNCATE_AT  the first read that reaches this offset first
//                            truncates the file to it
//   SOSTAV_SHIM_TRUNCATE_MAPPED_AT
//                            the first mapping of the file that holds this
//                            offset truncates the file to it once it is
//                            mapped: the bytes after it vanish under the scan
#include <dlfcn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace {

struct Target {
  bool active = false;
  dev_t device = 0;
  ino_t inode = 0;
  const char* path = nullptr;
  long long eioAt = -1;
  bool eioOnce = false;
  long long truncateAt = -1;
  long long truncateMappedAt = -1;
};

long long Offset(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::atoll(value) : -1;
}

const Target& TheTarget() {
  static const Target target = [] {
    Target t;
    t.path = std::getenv("SOSTAV_SHIM_FILE");
    struct stat info {};
    if (t.path == nullptr || ::stat(t.path, &info) != 0) return t;
    t.active = true;
    t.device = info.st_dev;
    t.inode = info.st_ino;
    t.eioAt = Offset("SOSTAV_SHIM_EIO_AT");
    t.eioOnce = std::getenv("SOSTAV_SHIM_EIO_ONCE") != nullptr;
    t.truncateAt = Offset("SOSTAV_SHIM_TRUNCATE_AT");
    t.truncateMappedAt = Offset("SOSTAV_SHIM_TRUNCATE_MAPPED_AT");
    return t;
  }();
  return target;
}

std::atomic<bool> failedOnce{false};
std::atomic<bool> truncated{false};

bool IsTarget(int fd) {
  const Target& target = TheTarget();
  struct stat info {};
  return target.active && ::fstat(fd, &info) == 0 && info.st_dev == target.device &&
         info.st_ino == target.inode;
}

/// Cuts the file under a mapping of `length` bytes at `offset` that holds
/// the offset to cut at.
void AfterMapping(int fd, long long offset, std::size_t length) {
  const Target& target = TheTarget();
  if (target.truncateMappedAt < 0 || !IsTarget(fd)) return;
  if (offset > target.truncateMappedAt || offset + static_cast<long long>(length) <= target.truncateMappedAt)
    return;
  if (truncated.exchange(true)) return;
  if (::truncate(target.path, target.truncateMappedAt) != 0) std::abort();
}

/// Decides a read of `count` bytes at `offset` of `fd`: false to fail it with
/// EIO, else true with `count` perhaps cut short.
bool Allow(int fd, long long offset, std::size_t& count) {
  const Target& target = TheTarget();
  struct stat info {};
  if (!target.active || offset < 0 || ::fstat(fd, &info) != 0 || info.st_dev != target.device ||
      info.st_ino != target.inode) {
    return true;
  }
  const long long end = offset + static_cast<long long>(count);
  if (target.truncateAt >= 0 && end > target.truncateAt && !truncated.exchange(true)) {
    if (::truncate(target.path, target.truncateAt) != 0) std::abort();
  }
  if (target.eioAt < 0 || (target.eioOnce && failedOnce.load())) return true;
  if (offset >= target.eioAt) {
    if (target.eioOnce && failedOnce.exchange(true)) return true;
    errno = EIO;
    return false;
  }
  if (end > target.eioAt) count = static_cast<std::size_t>(target.eioAt - offset);
  return true;
}

template <class F>
F Next(const char* name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

// Only mappings of a file go through the library below: anonymous ones are
// made before it is ready (the sanitizers' start-up), and go straight to the
// kernel.
void* MapFile(const char* name, void* address, std::size_t length, int protection, int flags, int fd,
              off_t offset) {
  if (fd < 0) {
    return reinterpret_cast<void*>(::syscall(SYS_mmap, address, length, protection, flags, fd, offset));
  }
  const auto real = Next<void* (*)(void*, std::size_t, int, int, int, off_t)>(name);
  void* map = real(address, length, protection, flags, fd, offset);
  if (map != MAP_FAILED) AfterMapping(fd, offset, length);
  return map;
}

}  // namespace

extern "C" {

void* mmap(void* address, std::size_t length, int protection, int flags, int fd, off_t offset) {
  return MapFile("mmap", address, length, protection, flags, fd, offset);
}

void* mmap64(void* address, std::size_t length, int protection, int flags, int fd, off_t offset) {
  return MapFile("mmap64", address, length, protection, flags, fd, offset);
}

ssize_t read(int fd, void* buffer, std::size_t count) {
  static const auto real = Next<ssize_t (*)(int, void*, std::size_t)>("read");
  if (!Allow(fd, ::lseek(fd, 0, SEEK_CUR), count)) return -1;
  return real(fd, buffer, count);
}

ssize_t pread(int fd, void* buffer, std::size_t count, off_t offset) {
  static const auto real = Next<ssize_t (*)(int, void*, std::size_t, off_t)>("pread");
  if (!Allow(fd, offset, count)) return -1;
  return real(fd, buffer, count, offset);
}

ssize_t pread64(int fd, void* buffer, std::size_t count, off_t offset) {
  static const auto real = Next<ssize_t (*)(int, void*, std::size_t, off_t)>("pread64");
  if (!Allow(fd, offset, count)) return -1;
  return real(fd, buffer, count, offset);
}

}  // extern "C"
