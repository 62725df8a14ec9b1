// System services the program relies on: its error type, the file-exists
// test, file names for the operating system, the text-to-number conversion.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// An error the program reports to the user; its message is Windows-1251.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}

  const std::string& Message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

/// True when `fileName` (Windows-1251) names an existing file that is not a
/// directory, or a name that is there but cannot be reached (behind a folder
/// the user may not enter, a link to itself): such a file is not missing,
/// and opening it tells why it cannot be read.
bool FileExists(std::string_view fileName);

/// A Windows-1251 file name as the operating system spells it (the bytes
/// open() expects). A file chosen in a TOpenDialog whose real name holds a
/// character the code page lacks (or bytes that are not UTF-8) comes to the
/// program with '?' in its place; that name stands for the file chosen, as
/// the latest file chosen under it, much as Windows gives such a file a
/// short name that programs of a code page can open.
std::string SystemFileName(std::string_view fileName);

namespace platform {

/// Makes `fileName` (Windows-1251, as shown) stand for the file the
/// operating system names `systemName`. For the file dialog.
void NameChosenFile(const std::string& fileName, const std::string& systemName);

}  // namespace platform

/// A signed 32-bit number from text: leading blanks, then either an optional
/// "+" or "-" and decimal digits, or, without a sign, hexadecimal digits after
/// "$", "x", "X", "0x" or "0X" (at most 32 bits, read as two's complement).
/// Nothing when the text is empty, holds any other character (trailing
/// blanks included) or its decimal value does not fit 32 bits.
std::optional<std::int32_t> TryStrToInt(std::string_view text);
