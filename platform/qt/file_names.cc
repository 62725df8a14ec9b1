/*
 * Tests whether a named file exists through stat on its system name, and turns Windows-1251 names
 * into the system's encoding.
 */
#include <sys/stat.h>

#include <QFile>
#include <cerrno>

#include "platform/native.h"
#include "platform/qt/qt_text.h"
#include "platform/sysutils.h"

bool FileExists(std::string_view fileName) {
  if (fileName.empty()) return false;
  struct stat info {};
  if (::stat(SystemFileName(fileName).c_str(), &info) == 0) return !S_ISDIR(info.st_mode);
  // Any stat error other than a missing path, such as EACCES, counts as a file that exists.
  return errno != ENOENT && errno != ENOTDIR;
}

std::string platform::EncodeFileName(std::string_view fileName) {
  return QFile::encodeName(platform::ToQString(fileName)).toStdString();
}
