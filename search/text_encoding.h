// Telling a UTF-8 dictionary from a Windows-1251 one.
#pragma once

#include <cstddef>
#include <string_view>

/// How a dictionary's words are written.
enum class TextEncoding { Cp1251, Utf8 };

/// How much of a dictionary's start is looked at to tell its encoding.
inline constexpr std::size_t kEncodingSampleSize = 64 * 1024;

/// The UTF-8 byte-order mark.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

/// UTF-8 when `start` begins with the byte-order mark, or is valid UTF-8
/// holding at least one multi-byte sequence; Windows-1251 otherwise (text of
/// plain ASCII reads the same either way). `start` is the beginning of the
/// data, cut at kEncodingSampleSize bytes or at the end of the data
/// (`wholeData`); a sequence cut by the sample's end does not count against it.
TextEncoding DetectEncoding(std::string_view start, bool wholeData);
