// Quoting text that came from outside (a file, the environment) in a
// message: short, and printable whatever its bytes are.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// `text` (UTF-8 expected) in single quotes, cut after `maxCharacters`
/// characters with "..." added; control characters, quotes, backslashes and
/// bytes that are not valid UTF-8 written as \xNN.
std::string QuotedExcerpt(std::string_view text, std::size_t maxCharacters = 40);
