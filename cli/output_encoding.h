// The encoding sostav-cli writes the found words in: UTF-8 by default, or
// what the reading tool expects (on Windows: `type`, `more` and `find` read
// the console's code page, CP866; older Notepad reads Windows-1251, or UTF-8
// only with a byte-order mark).
#pragma once

#include <iterator>
#include <string>
#include <string_view>

enum class OutputEncoding { kUtf8, kUtf8WithMark, kCp1251, kCp866 };

/// The names --output-encoding takes, and the encoding of each.
inline constexpr std::string_view kOutputEncodingNames[] = {"utf-8", "utf-8-bom", "cp1251", "cp866"};
inline constexpr OutputEncoding kOutputEncodings[] = {OutputEncoding::kUtf8, OutputEncoding::kUtf8WithMark,
                                                      OutputEncoding::kCp1251, OutputEncoding::kCp866};
static_assert(std::size(kOutputEncodingNames) == std::size(kOutputEncodings));

/// What comes before the first byte of output: UTF-8's byte-order mark for
/// kUtf8WithMark, else nothing.
std::string_view OutputStart(OutputEncoding encoding);

/// UTF-8 text in `encoding`; a character that a code page lacks, or a bad
/// UTF-8 byte, becomes '?'.
std::string Encoded(std::string_view utf8, OutputEncoding encoding);
