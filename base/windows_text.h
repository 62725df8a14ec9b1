// Windows hands programs and takes file names in UTF-16; inside, text is
// UTF-8 (names, messages) or Windows-1251 (words). Windows builds only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace windows_text {

/// UTF-8 as UTF-16; nothing when it is not valid UTF-8.
bool ToWide(std::string_view utf8, std::wstring& wide);

/// UTF-8 as UTF-16, a bad byte as U+FFFD: for text only shown.
std::wstring ToWideLossy(std::string_view utf8);

/// UTF-16 as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string ToUtf8(std::wstring_view wide);

/// wmain's arguments after the program's name, in UTF-8.
std::vector<std::string> Arguments(int argc, wchar_t** argv);

}  // namespace windows_text
