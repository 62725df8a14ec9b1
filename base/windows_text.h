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

/// Why an argument cannot be taken: one holding a surrogate without its
/// pair, which no UTF-8 spells (it would become U+FFFD, a character or a
/// file name never given): "argument 2 holds an unpaired UTF-16 surrogate
/// (0xD83D) at character 4". "" when every argument can be taken.
std::string ArgumentsProblem(int argc, wchar_t** argv);

}  // namespace windows_text
