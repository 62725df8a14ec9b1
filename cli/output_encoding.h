// The encoding sostav-cli writes the found words in: UTF-8 by default, or
// what the reading tool expects (on Windows: `type`, `more` and `find` read
// the console's code page, CP866; older Notepad reads Windows-1251, or UTF-8
// only with a byte-order mark).
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class OutputEncoding { kUtf8, kUtf8WithMark, kCp1251, kCp866 };

/// The encoding of --output-encoding's `name` (utf-8, utf-8-bom, cp1251,
/// cp866), or nothing.
std::optional<OutputEncoding> OutputEncodingNamed(std::string_view name);

/// What comes before the first byte of output: UTF-8's byte-order mark for
/// kUtf8WithMark, else nothing.
std::string_view OutputStart(OutputEncoding encoding);

/// UTF-8 text in `encoding`; a character that a code page lacks, or a bad
/// UTF-8 byte, becomes '?'.
std::string Encoded(std::string_view utf8, OutputEncoding encoding);
