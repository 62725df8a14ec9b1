// Text crossing between the program (Windows-1251 bytes) and Qt (UTF-16).
// Our own table does the work: Qt's converter for Windows-1251 depends on how
// Qt was built.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform {

/// Windows-1251 text as a QString.
QString ToQString(std::string_view text);

/// A QString as Windows-1251; each character the code page lacks becomes '?'.
std::string FromQString(const QString& text);

/// The Windows-1251 byte of one character, '?' when the code page lacks it.
char Cp1251Char(char32_t c);

}  // namespace platform
