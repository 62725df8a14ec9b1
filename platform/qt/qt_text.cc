/*
 * Converts between Windows-1251 bytes and QString by wrapping the UTF-16 routines' strings.
 */
#include "platform/qt/qt_text.h"

#include "platform/utf16.h"

namespace platform {

QString ToQString(std::string_view text) { return QString::fromStdU16String(ToUtf16(text)); }

std::string FromQString(const QString& text) {
  // QString holds UTF-16 code units, so its buffer is read as char16_t without a copy.
  return FromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                       static_cast<std::size_t>(text.size())));
}

}  // namespace platform
