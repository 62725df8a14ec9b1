// The file reader on Windows: handles read with ReadFile, positional reads
// through OVERLAPPED offsets. Paths come in UTF-8 and are opened by their
// UTF-16 names. Errors that have a POSIX twin are given as it, so that the
// messages are those of the other systems.
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "base/windows_text.h"
#include "search/byte_reader.h"

namespace {

/// The Windows errors that no errno value says.
const std::error_category& WindowsFileCategory() {
  class Category : public std::error_category {
   public:
    const char* name() const noexcept override { return "windows file"; }
    std::string message(int code) const override {
      switch (static_cast<DWORD>(code)) {
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
          return "The file is locked by another program";
        case ERROR_NOT_READY:
          return "The device is not ready";
        default:
          return "Windows error " + std::to_string(code);
      }
    }
  };
  static const Category category;
  return category;
}

std::error_code FromWindows(DWORD code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
    case ERROR_INVALID_DRIVE:
    case ERROR_INVALID_NAME:
      return std::make_error_code(std::errc::no_such_file_or_directory);
    case ERROR_ACCESS_DENIED:
      return std::make_error_code(std::errc::permission_denied);
    case ERROR_DIRECTORY:
      return std::make_error_code(std::errc::is_a_directory);
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return std::make_error_code(std::errc::not_enough_memory);
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_IO_DEVICE:
    case ERROR_UNEXP_NET_ERR:
    case ERROR_NETNAME_DELETED:
      return std::make_error_code(std::errc::io_error);
    default:
      return {static_cast<int>(code), WindowsFileCategory()};
  }
}

std::error_code LastError() { return FromWindows(::GetLastError()); }

/// Whether `path` names one of the devices every folder holds.
bool IsDeviceName(std::wstring_view path) {
  // The last part of the path, up to its first dot, without the spaces
  // before it: "nul.txt" and "Aux .log" are the devices too.
  std::wstring_view name = path.substr(path.find_last_of(L"\\/:") + 1);
  name = name.substr(0, name.find(L'.'));
  while (!name.empty() && name.back() == L' ') name.remove_suffix(1);
  std::wstring upper(name);
  for (wchar_t& c : upper) c = c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
  for (const std::wstring_view device : {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"}) {
    if (upper == device) return true;
  }
  // COM1 to COM9 and LPT1 to LPT9, the superscript digits included.
  return upper.size() == 4 && (upper.starts_with(L"COM") || upper.starts_with(L"LPT")) &&
         ((upper[3] >= L'1' && upper[3] <= L'9') || upper[3] == L'\u00B9' || upper[3] == L'\u00B2' ||
          upper[3] == L'\u00B3');
}

/// One ReadFile asks for at most this: its count is a DWORD.
constexpr std::size_t kMaxRead = std::size_t{1} << 30;

class HandleByteReader : public ByteReader {
 public:
  HandleByteReader(HANDLE handle, bool owned) : handle_(handle), owned_(owned) {
    LARGE_INTEGER size{}, position{};
    if (::GetFileType(handle_) == FILE_TYPE_DISK && ::GetFileSizeEx(handle_, &size) &&
        ::SetFilePointerEx(handle_, LARGE_INTEGER{}, &position, FILE_CURRENT)) {
      regular_ = true;
      origin_ = static_cast<std::uint64_t>(position.QuadPart);
      const auto total = static_cast<std::uint64_t>(size.QuadPart);
      size_ = total > origin_ ? total - origin_ : 0;
    }
  }
  ~HandleByteReader() override {
    if (owned_) ::CloseHandle(handle_);
  }
  HandleByteReader(const HandleByteReader&) = delete;
  HandleByteReader& operator=(const HandleByteReader&) = delete;

  std::size_t Read(char* buffer, std::size_t size, std::error_code& error) override {
    DWORD count = 0;
    if (::ReadFile(handle_, buffer, static_cast<DWORD>(std::min(size, kMaxRead)), &count, nullptr))
      return count;
    return Failed(error);
  }

  std::optional<std::uint64_t> Size() const override { return size_; }

  bool CanReadAt() const override { return regular_; }

  std::optional<std::uint64_t> SizeNow() const override {
    LARGE_INTEGER size{};
    if (!regular_ || !::GetFileSizeEx(handle_, &size)) return std::nullopt;
    const auto total = static_cast<std::uint64_t>(size.QuadPart);
    return total > origin_ ? total - origin_ : 0;
  }

  // A synchronous handle with an offset in OVERLAPPED reads there: threads
  // need no shared position (the handle's own one moves, and no one uses it).
  std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t size, std::error_code& error) override {
    const std::uint64_t at = origin_ + offset;
    OVERLAPPED where{};
    where.Offset = static_cast<DWORD>(at);
    where.OffsetHigh = static_cast<DWORD>(at >> 32);
    DWORD count = 0;
    if (::ReadFile(handle_, buffer, static_cast<DWORD>(std::min(size, kMaxRead)), &count, &where))
      return count;
    return Failed(error);
  }

 private:
  /// 0 for the data's end (a pipe whose writer closed, a read past the
  /// file's end), else 0 with the error set.
  static std::size_t Failed(std::error_code& error) {
    const DWORD code = ::GetLastError();
    if (code != ERROR_BROKEN_PIPE && code != ERROR_HANDLE_EOF) error = FromWindows(code);
    return 0;
  }

  HANDLE handle_;
  bool owned_;
  bool regular_ = false;
  std::uint64_t origin_ = 0;  // where the handle stood when it was handed over
  std::optional<std::uint64_t> size_;
};

}  // namespace

const std::error_category& NotRegularFileCategory() {
  class Category : public std::error_category {
   public:
    const char* name() const noexcept override { return "file kind"; }
    std::string message(int type) const override {
      switch (static_cast<DWORD>(type)) {
        case FILE_TYPE_PIPE:
          return "Not a regular file: a pipe";
        case FILE_TYPE_CHAR:
          return "Not a regular file: a console or a character device";
        case kWindowsDeviceName:
          return "Not a regular file: a device name of Windows (CON, NUL, AUX, COM1...)";
        default:
          return "Not a regular file";
      }
    }
  };
  static const Category category;
  return category;
}

std::unique_ptr<ByteReader> OpenFileReader(const std::string& path, std::error_code& error, FileKinds kinds) {
  std::wstring name;
  if (!windows_text::ToWide(path, name)) {
    error = std::make_error_code(std::errc::illegal_byte_sequence);
    return nullptr;
  }
  // Such a name opens a device whatever the folder, which may never end or
  // wait for ever (AUX): it is refused before it is opened, as the other
  // systems refuse devices where they do.
  if (IsDeviceName(name)) {
    error = {kWindowsDeviceName, NotRegularFileCategory()};
    return nullptr;
  }
  // CreateFileW refuses a folder as "access denied": it is told apart first.
  const DWORD attributes = ::GetFileAttributesW(name.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    error = std::make_error_code(std::errc::is_a_directory);
    return nullptr;
  }
  // Others may go on writing, renaming or deleting it, as on the other systems.
  const HANDLE handle =
      ::CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    error = LastError();
    return nullptr;
  }
  const DWORD type = ::GetFileType(handle);
  if (kinds == FileKinds::RegularFilesOnly && type != FILE_TYPE_DISK) {
    error = {static_cast<int>(type), NotRegularFileCategory()};
    ::CloseHandle(handle);
    return nullptr;
  }
  error.clear();
  return std::make_unique<HandleByteReader>(handle, true);
}

std::unique_ptr<ByteReader> DescriptorReader(int fd) {
  // The handle is read as it is, in binary: the C runtime's text mode of the
  // descriptor never sees these bytes.
  return std::make_unique<HandleByteReader>(reinterpret_cast<HANDLE>(::_get_osfhandle(fd)), false);
}
