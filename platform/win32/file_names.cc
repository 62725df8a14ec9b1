// File names on Windows: the program spells them in Windows-1251; the
// system in UTF-16, reached through the UTF-8 names the search opens.
#include "base/cp1251.h"
#include "base/windows_text.h"
#include "platform/sysutils.h"
#include "platform/win32/native.h"

bool FileExists(std::string_view fileName) {
  if (fileName.empty()) return false;
  std::wstring name;
  if (!windows_text::ToWide(SystemFileName(fileName), name)) return false;
  const DWORD attributes = ::GetFileAttributesW(name.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
  const DWORD error = ::GetLastError();
  return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND && error != ERROR_INVALID_NAME &&
         error != ERROR_BAD_NETPATH && error != ERROR_INVALID_DRIVE;
}

std::string platform::EncodeFileName(std::string_view fileName) { return cp1251::ToUtf8(fileName); }
