#include "platform/qt/qt_text.h"

#include "base/cp1251.h"

namespace platform {

QString ToQString(std::string_view text) {
  QString result(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
  QChar* out = result.data();
  for (const char byte : text) {
    *out++ = QChar(static_cast<char16_t>(cp1251::kToUnicode[static_cast<unsigned char>(byte)]));
  }
  return result;
}

std::string FromQString(const QString& text) {
  std::string result;
  result.reserve(static_cast<std::size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t c = text[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(text[i], text[i + 1]);
      ++i;
    }
    result.push_back(Cp1251Char(c));
  }
  return result;
}

char Cp1251Char(char32_t c) {
  const auto byte = cp1251::FromUnicode(c);
  return byte ? static_cast<char>(*byte) : '?';
}

}  // namespace platform
