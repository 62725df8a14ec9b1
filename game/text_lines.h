// The lines of a small text a player writes (a position, a board), in UTF-8
// or Windows-1251, as Windows-1251 lines for the parsers of the games.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The lines of `text` without their line ends (LF, CRLF), in Windows-1251.
/// The encoding is told as a dictionary's is; a UTF-8 byte-order mark is
/// skipped. On a character Windows-1251 lacks, or invalid UTF-8, returns
/// nothing and sets `error` to a message naming the line ("line 3: ...").
std::optional<std::vector<std::string>> Cp1251Lines(std::string_view text, std::string& error);

/// "line N", of the 0-based line `index`.
std::string LineLabel(std::size_t index);

