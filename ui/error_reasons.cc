/*
 * Turns an error_code from opening or reading the dictionary into Russian text in Windows-1251.
 * ErrorReason checks, in order: a file that is not regular, a file that shrank while it was read,
 * data already read by an earlier search, and the generic and system errors it has a text for.
 * Anything else is shown as "ошибка", the number and the system's message. FileError puts that
 * reason after the caller's words and the quoted file name.
 */
#include "ui/error_reasons.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "search/byte_reader.h"
#include "search/dictionary_scan.h"
#include "search/scan/scan_input.h"

namespace {

/// The kinds of file the window refuses (OpenFileReader's RegularFilesOnly).
std::string_view NotRegularFileReason(int type) {
#ifdef _WIN32
  // The file types of GetFileType.
  constexpr int kCharacterDevice = 2, kPipe = 3;
  switch (type) {
    case kPipe:
      return "это не обычный файл, а именованный канал"_cp1251;
    case kCharacterDevice:
      return "это не обычный файл, а символьное устройство"_cp1251;
    case kWindowsDeviceName:
      return "это не файл, а имя устройства Windows"_cp1251;
    default:
      return "это не обычный файл"_cp1251;
  }
#else
  // Here the value is the type bits of st_mode, compared with the S_IF constants; any other type
  // gets the plain text.
  switch (static_cast<mode_t>(type)) {
    case S_IFIFO:
      return "это не обычный файл, а именованный канал"_cp1251;
    case S_IFCHR:
      return "это не обычный файл, а символьное устройство"_cp1251;
    case S_IFBLK:
      return "это не обычный файл, а блочное устройство"_cp1251;
    case S_IFSOCK:
      return "это не обычный файл, а сокет"_cp1251;
    default:
      return "это не обычный файл"_cp1251;
  }
#endif
}

/// The errors opening or reading a file can meet; empty for the others.
std::string_view SystemReason(int value) {
  // EACCES and EPERM share one text. An empty view tells ErrorReason to fall back to the number
  // and the system's message.
  switch (value) {
    case ENOENT:
      return "нет такого файла или папки"_cp1251;
    case EACCES:
    case EPERM:
      return "нет доступа"_cp1251;
    case EISDIR:
      return "это папка"_cp1251;
    case ENOTDIR:
      return "часть пути не является папкой"_cp1251;
    case EIO:
      return "ошибка ввода-вывода"_cp1251;
    case ELOOP:
      return "слишком много символьных ссылок подряд"_cp1251;
    case ENAMETOOLONG:
      return "слишком длинное имя файла"_cp1251;
    case EMFILE:
    case ENFILE:
      return "открыто слишком много файлов"_cp1251;
    case ENOMEM:
      return "недостаточно памяти"_cp1251;
    case ENXIO:
    case ENODEV:
      return "нет такого устройства"_cp1251;
    case EOVERFLOW:
    case EFBIG:
      return "файл слишком велик"_cp1251;
#ifdef ESTALE
    // ESTALE is guarded because not every platform's errno header defines it.
    case ESTALE:
      return "файл на сетевом диске больше недоступен"_cp1251;
#endif
    case ETIMEDOUT:
      return "время ожидания истекло"_cp1251;
    case EAGAIN:
      return "ресурс временно недоступен"_cp1251;
    case EINVAL:
      return "недопустимый аргумент"_cp1251;
    case EOPNOTSUPP:
      return "операция не поддерживается"_cp1251;
    default:
      return {};
  }
}

}  // namespace

std::string ErrorReason(const std::error_code& error) {
  const std::error_category& category = error.category();
  if (category == NotRegularFileCategory()) return std::string(NotRegularFileReason(error.value()));
  if (error == scan::FileShrankError()) return std::string("файл стал короче, пока его читали"_cp1251);
  if (error == ScanError::kReadTwice)
    return std::string("данные уже прочитаны до конца прежним поиском"_cp1251);
  if (category == std::generic_category() || category == std::system_category()) {
    if (const std::string_view reason = SystemReason(error.value()); !reason.empty())
      return std::string(reason);
  }
  // An unlisted code 42 whose message is "x" gives "ошибка 42 (x)".
  std::string text("ошибка "_cp1251);
  text += std::to_string(error.value());
  text += " (";
  // The system's message is UTF-8, so it is converted for the Windows-1251 box.
  text += cp1251::FromUtf8(error.message());
  text += ")";
  return text;
}

std::string FileError(std::string_view what, std::string_view file, const std::error_code& error) {
  // `what` is taken as it stands, so it must carry its own trailing space, as the callers' texts
  // do.
  std::string text(what);
  text += "«"_cp1251;
  text += file;
  text += "»: "_cp1251;
  text += ErrorReason(error);
  return text;
}
