// Text crossing between the program (Windows-1251 bytes) and Qt's QString,
// through platform/utf16.h.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform {

/// Windows-1251 text as a QString.
QString ToQString(std::string_view text);

/// A QString as Windows-1251; each character the code page lacks becomes '?'.
std::string FromQString(const QString& text);

}  // namespace platform
