// Telling a UTF-8 dictionary from a Windows-1251 one.
#pragma once

#include <cstddef>
#include <string_view>

/// How a dictionary's words are written.
enum class TextEncoding { Cp1251, Utf8 };

/// The data is looked at in pieces of this size, from its start, to tell
/// its encoding: the first piece that holds a non-ASCII byte decides.
inline constexpr std::size_t kEncodingSampleSize = 64 * 1024;

/// A piece is looked at with this many bytes after it, so that a character
/// its end cuts is seen whole (a UTF-8 sequence has at most three bytes
/// after its first).
inline constexpr std::size_t kEncodingPieceOverlap = 3;

/// The UTF-8 byte-order mark.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

/// UTF-8 when `start` begins with the byte-order mark, else as
/// DetectEncodingOfPiece. `start` is the data's first piece.
TextEncoding DetectEncoding(std::string_view start, bool wholeData);

/// UTF-8 when `piece` is valid UTF-8 holding at least one multi-byte
/// sequence; Windows-1251 otherwise (text of plain ASCII reads the same
/// either way). `piece` is cut at its size and kEncodingPieceOverlap bytes
/// more, or at the end of the data (`wholeData`); a sequence cut by the
/// piece's end does not count against it. Plain ASCII before the piece changes nothing, so the piece
/// may begin anywhere after the last ASCII byte before its first other byte.
TextEncoding DetectEncodingOfPiece(std::string_view piece, bool wholeData);

/// Index of the first byte above 0x7F in `text`, or text.size() when none is.
std::size_t FirstNonAscii(std::string_view text);
