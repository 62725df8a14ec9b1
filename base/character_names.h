// Naming a character in a message: a visible one is shown, an invisible one
// (a tab, a line end, a no-break space, a zero-width space...) is named in
// words, since quotes around it would show nothing the user could read.
#pragma once

#include <string>

/// `c` for a message of the command-line programs: 'K' (UTF-8, in quotes;
/// with `withCode`, "'😀' (U+1F600)"), or its name and code when it does not
/// show: "a tab (U+0009)", the name in the user's language.
std::string CharacterInMessage(char32_t c, bool withCode = false);

/// The same for a Windows-1251 byte, in a message built in Windows-1251
/// (the games' parsers): "'K'", "a tab (U+0009)".
std::string CharacterInCp1251Message(unsigned char byte);

/// `c` for a Russian message (Windows-1251): "K" in quotes, or its name:
/// "табуляция". A character the code page lacks is named by its code.
std::string CharacterInRussianMessage(char32_t c);
