// The bytes that separate dictionary words: the six of C's isspace in the
// "C" locale, in every encoding the dictionaries come in.
#pragma once

#include <string_view>

inline constexpr std::string_view kWhitespaceBytes = " \t\n\v\f\r";

constexpr bool IsWhitespace(unsigned char byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r'); }
