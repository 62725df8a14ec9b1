#include "search/scan_result.h"

#include "base/cp1251.h"

// A found word passed the letter test, so every character of a UTF-8 word has
// a Windows-1251 byte.
std::string FoundWord::Cp1251() const {
  return encoding == TextEncoding::Utf8 ? cp1251::FromUtf8(stored) : std::string(stored);
}

void FoundWord::AppendUtf8(std::string& out) const {
  if (encoding == TextEncoding::Utf8) {
    out += stored;
  } else {
    cp1251::AppendUtf8(out, stored);
  }
}
