// --encoding, the same in every program that reads a dictionary: its
// names, each beside the encoding it means, and its lines of --help.
#pragma once

#include <iterator>
#include <optional>
#include <string_view>

#include "base/translation.h"
#include "search/text_encoding.h"

// The last two are other spellings of the second and third.
inline constexpr std::string_view kEncodingNames[] = {"auto", "cp1251", "utf-8", "windows-1251", "utf8"};
inline constexpr std::optional<TextEncoding> kEncodings[] = {
    std::nullopt, TextEncoding::Cp1251, TextEncoding::Utf8, TextEncoding::Cp1251, TextEncoding::Utf8};
static_assert(std::size(kEncodingNames) == std::size(kEncodings));

inline constexpr std::string_view kEncodingHelp =
    N_("how the dictionary is written: auto (the default:\n"
       "UTF-8 when it starts with a byte-order mark or with\n"
       "valid UTF-8 text, else Windows-1251), cp1251, utf-8");
