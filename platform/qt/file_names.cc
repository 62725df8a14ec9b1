#include <sys/stat.h>

#include <QFile>
#include <cerrno>
#include <map>

#include "platform/qt/qt_text.h"
#include "platform/sysutils.h"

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
  struct stat info {};
  if (::stat(SystemFileName(fileName).c_str(), &info) == 0) return !S_ISDIR(info.st_mode);
  return errno != ENOENT && errno != ENOTDIR;
}

std::string SystemFileName(std::string_view fileName) {
  const auto& chosen = ChosenFiles();
  if (const auto found = chosen.find(fileName); found != chosen.end()) return found->second;
  return QFile::encodeName(platform::ToQString(fileName)).toStdString();
}

void platform::NameChosenFile(const std::string& fileName, const std::string& systemName) {
  auto& chosen = ChosenFiles();
  // A name the code page spells exactly needs no entry, and must lose an
  // older one: it now means the file of that very name.
  if (QFile::encodeName(platform::ToQString(fileName)).toStdString() == systemName) {
    chosen.erase(fileName);
  } else {
    chosen[fileName] = systemName;
  }
}
