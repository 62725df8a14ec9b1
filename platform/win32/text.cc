/*
 * Converts between Windows-1251 text and the UTF-16 that the W functions take, through the shared
 * UTF-16 conversions, copying code units across because wchar_t and char16_t have the same width
 * here.
 */
#include "platform/utf16.h"
#include "platform/win32/native.h"

namespace platform {

// wchar_t is UTF-16 on Windows.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::wstring Wide(std::string_view text) {
  const std::u16string utf16 = ToUtf16(text);
  return std::wstring(utf16.begin(), utf16.end());
}

std::string Cp1251(std::wstring_view text) {
  return FromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size()));
}

}  // namespace platform
