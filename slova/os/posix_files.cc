/*
 * POSIX versions of the saved-game file functions. The folder comes from an absolute XDG_DATA_HOME
 * or else from HOME. A file is replaced by writing and syncing a sibling .new file, renaming it
 * over the target and then syncing the folder, so the new name is on the disk too. The last write
 * time is read from stat to the nanosecond.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "base/cp1251_literal.h"
#include "slova/os/files.h"

namespace slova {

namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

/// Writes all of `bytes` to `fd` and puts them on the disk.
std::error_code WriteDurably(int fd, std::string_view bytes) {
  // write may take fewer bytes than asked, so the loop drops what went out and retries the rest; a
  // call interrupted by a signal (EINTR) is repeated.
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return ::fsync(fd) == 0 ? std::error_code() : LastError();
}

}  // namespace

std::filesystem::path SavedGamesFolder() {
  std::filesystem::path data;
  // Only an absolute XDG_DATA_HOME counts; a relative one is to be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
    data = xdg;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
    data = std::filesystem::path(home) / ".local" / "share";
  } else {
    return {};
  }
  return data / "sostav" / "slova";
}

std::string_view NoSavedGamesFolderReason() {
  return "не задано, где хранить игры: нет ни XDG_DATA_HOME, ни HOME"_cp1251;
}

std::error_code WriteFileWhole(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path temporary = NewFileOf(path);
  // O_TRUNC empties a .new file left by an earlier write that stopped part way; O_CLOEXEC keeps
  // the descriptor out of child processes.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return LastError();
  std::error_code error = WriteDurably(fd, bytes);
  // A failed close counts only when writing went well, so the first error found is the one
  // returned.
  if (::close(fd) != 0 && !error) error = LastError();
  if (!error && ::rename(temporary.c_str(), path.c_str()) != 0) error = LastError();
  // On any failure the .new file is removed; when the rename is what failed, the target still
  // holds its old bytes.
  if (error) {
    ::unlink(temporary.c_str());
    return error;
  }
  // The rename itself on the disk: the folder's entry.
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  // The folder's open and fsync results are not checked: once the rename succeeded, the call
  // reports success.
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

std::int64_t LastWritten(const std::filesystem::path& path) {
  struct stat status;
  if (::stat(path.c_str(), &status) != 0) return 0;
  // Seconds times 10^9 plus nanoseconds: 2 s and 5 ns give 2000000005.
  return static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
}

}  // namespace slova
