// File names on Windows: the program spells them in Windows-1251; the
// system in UTF-16, reached through the UTF-8 names the search opens.
#include <map>

#include "base/cp1251.h"
#include "base/windows_text.h"
#include "platform/sysutils.h"
#include "platform/win32/native.h"

namespace {

/// The files chosen in a dialog whose names the code page cannot spell,
/// by the name the program was given.
std::map<std::string, std::string, std::less<>>& ChosenFiles() {
  static std::map<std::string, std::string, std::less<>> files;
  return files;
}

}  // namespace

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

std::string SystemFileName(std::string_view fileName) {
  const auto& chosen = ChosenFiles();
  if (const auto found = chosen.find(fileName); found != chosen.end()) return found->second;
  return cp1251::ToUtf8(fileName);
}

void platform::NameChosenFile(const std::string& fileName, const std::string& systemName) {
  auto& chosen = ChosenFiles();
  // A name the code page spells exactly needs no entry, and must lose an
  // older one: it now means the file of that very name.
  if (cp1251::ToUtf8(fileName) == systemName) {
    chosen.erase(fileName);
  } else {
    chosen[fileName] = systemName;
  }
}
