/*
 * Windows versions of the saved-game file functions. The folder is built from %APPDATA%, read as a
 * wide string so non-ASCII user names survive. A file is replaced by writing a .new file, flushing
 * it to the disk and moving it over the target with MoveFileExW. The write time is the file's
 * FILETIME, read from its attributes.
 */
#include <windows.h>

#include <cstdlib>

#include "base/cp1251_literal.h"
#include "slova/os/files.h"

namespace slova {

namespace {

std::error_code LastError() { return {static_cast<int>(::GetLastError()), std::system_category()}; }

/// Writes all of `bytes` to `file` and puts them on the disk.
std::error_code WriteDurably(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    // WriteFile takes a DWORD count, so each call is given at most 1u << 30 bytes; the loop goes
    // on until all are written, dropping however many each call reports.
    const DWORD chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr)) return LastError();
    bytes.remove_prefix(written);
  }
  return ::FlushFileBuffers(file) ? std::error_code() : LastError();
}

}  // namespace

std::filesystem::path SavedGamesFolder() {
  const wchar_t* appData = ::_wgetenv(L"APPDATA");
  if (appData == nullptr || appData[0] == L'\0') return {};
  return std::filesystem::path(appData) / L"sostav" / L"slova";
}

std::string_view NoSavedGamesFolderReason() { return "не задано, где хранить игры: нет APPDATA"_cp1251; }

std::error_code WriteFileWhole(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path temporary = NewFileOf(path);
  // Share mode 0 and CREATE_ALWAYS: the .new file is opened for this writer alone and emptied when
  // an earlier one was left behind.
  const HANDLE file = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return LastError();
  std::error_code error = WriteDurably(file, bytes);
  if (!::CloseHandle(file) && !error) error = LastError();
  // MOVEFILE_REPLACE_EXISTING lets the rename go over an existing save; MOVEFILE_WRITE_THROUGH
  // makes the call return only once the move is on the disk.
  if (!error &&
      !::MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    error = LastError();
  // On failure the .new file is deleted; the target keeps what it held.
  if (error) ::DeleteFileW(temporary.c_str());
  return error;
}

std::int64_t LastWritten(const std::filesystem::path& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return 0;
  // The two 32-bit halves of the FILETIME joined: the high one shifted left by 32, ORed with the
  // low one.
  return static_cast<std::int64_t>(data.ftLastWriteTime.dwHighDateTime) << 32 |
         data.ftLastWriteTime.dwLowDateTime;
}

}  // namespace slova
