// What the command-line programs need of the system they run on: writing
// text where the user reads it, standard input.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

/// Writes UTF-8 text to `stream` and flushes it; false when it could not be
/// written. A file or a pipe gets the bytes; a Windows console gets the text
/// as UTF-16, so that it shows whatever the console's code page.
bool WriteText(std::FILE* stream, std::string_view text);

/// Whether WriteText writes text, not bytes, to `stream`: a Windows console.
bool WritesToConsole(std::FILE* stream);

/// `argument` quoted as the user's shell takes it, for examples: in single
/// quotes for a POSIX shell, in double quotes for cmd.exe and PowerShell
/// (which pass single quotes on as they are).
std::string ShellQuoted(std::string_view argument);

/// The descriptor of standard input.
inline constexpr int kStandardInput = 0;

/// Leaves a regular file on standard input at its end once it was read to
/// the end, as cat does: the search reads it at offsets, which move nothing.
void SkipToTheEnd(int fd);
