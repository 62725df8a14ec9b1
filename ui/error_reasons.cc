#include "ui/error_reasons.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "base/ansi.h"
#include "base/cp1251.h"
#include "search/byte_source.h"
#include "search/dictionary_scan.h"
#include "search/scan/mapped_window.h"

namespace {

/// The kinds of file the window refuses (OpenFileSource's RegularFilesOnly).
std::string_view NotRegularFileReason(int type) {
#ifdef _WIN32
  // The file types of GetFileType.
  constexpr int kCharacterDevice = 2, kPipe = 3;
  switch (type) {
    case kPipe:
      return "это не обычный файл, а именованный канал"_ansi;
    case kCharacterDevice:
      return "это не обычный файл, а символьное устройство"_ansi;
    default:
      return "это не обычный файл"_ansi;
  }
#else
  switch (static_cast<mode_t>(type)) {
    case S_IFIFO:
      return "это не обычный файл, а именованный канал"_ansi;
    case S_IFCHR:
      return "это не обычный файл, а символьное устройство"_ansi;
    case S_IFBLK:
      return "это не обычный файл, а блочное устройство"_ansi;
    case S_IFSOCK:
      return "это не обычный файл, а сокет"_ansi;
    default:
      return "это не обычный файл"_ansi;
  }
#endif
}

/// The errors opening or reading a file can meet; empty for the others.
std::string_view SystemReason(int value) {
  switch (value) {
    case ENOENT:
      return "нет такого файла или папки"_ansi;
    case EACCES:
    case EPERM:
      return "нет доступа"_ansi;
    case EISDIR:
      return "это папка"_ansi;
    case ENOTDIR:
      return "часть пути не является папкой"_ansi;
    case EIO:
      return "ошибка ввода-вывода"_ansi;
    case ELOOP:
      return "слишком много символьных ссылок подряд"_ansi;
    case ENAMETOOLONG:
      return "слишком длинное имя файла"_ansi;
    case EMFILE:
    case ENFILE:
      return "открыто слишком много файлов"_ansi;
    case ENOMEM:
      return "недостаточно памяти"_ansi;
    case ENXIO:
    case ENODEV:
      return "нет такого устройства"_ansi;
    case EOVERFLOW:
    case EFBIG:
      return "файл слишком велик"_ansi;
#ifdef ESTALE
    case ESTALE:
      return "файл на сетевом диске больше недоступен"_ansi;
#endif
    case ETIMEDOUT:
      return "время ожидания истекло"_ansi;
    case EAGAIN:
      return "ресурс временно недоступен"_ansi;
    case EINVAL:
      return "недопустимый аргумент"_ansi;
    case EOPNOTSUPP:
      return "операция не поддерживается"_ansi;
    default:
      return {};
  }
}

}  // namespace

std::string ErrorReason(const std::error_code& error) {
  const std::error_category& category = error.category();
  if (category == NotRegularFileCategory()) return std::string(NotRegularFileReason(error.value()));
  if (error == scan::FileShrankError()) return std::string("файл стал короче, пока его читали"_ansi);
  if (error == ScanError::kReadTwice)
    return std::string("данные уже прочитаны до конца прежним поиском"_ansi);
  if (category == std::generic_category() || category == std::system_category()) {
    if (const std::string_view reason = SystemReason(error.value()); !reason.empty())
      return std::string(reason);
  }
  std::string text("ошибка "_ansi);
  text += std::to_string(error.value());
  text += " (";
  text += cp1251::FromUtf8(error.message());
  text += ")";
  return text;
}
