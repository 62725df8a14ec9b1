// Text crossing between the program (Windows-1251 bytes) and the toolkits
// (UTF-16, Qt's and the Windows API's alike), by our own table: Qt's
// converter for Windows-1251 depends on how Qt was built.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Windows-1251 text as UTF-16.
std::u16string ToUtf16(std::string_view text);
/// UTF-16 as Windows-1251: each character the code page lacks (a pair of
/// surrogates is one; a lone surrogate too) becomes '?'.
std::string FromUtf16(std::u16string_view text);
/// UTF-16 as code points; a lone surrogate stays one.
std::u32string CodePoints(std::u16string_view text);

}  // namespace platform
