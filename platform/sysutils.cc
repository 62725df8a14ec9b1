// What the system services do the same way on every backend.
#include "platform/sysutils.h"

#include <limits>

namespace {

int DigitValue(char c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') {
    value = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    value = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    value = c - 'A' + 10;
  }
  return value < base ? value : -1;
}

/// The digits of `text`, all of them, in `base`; nothing when there are none,
/// a character is not a digit, or the value passes `limit`.
std::optional<std::uint64_t> ReadDigits(std::string_view text, int base, std::uint64_t limit) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    const int digit = DigitValue(c, base);
    if (digit < 0) return std::nullopt;
    value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
    if (value > limit) return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view text) {
  const auto start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  text.remove_prefix(start);

  // Hexadecimal: an unsigned 32-bit pattern, so $FFFFFFFF is -1.
  std::optional<std::string_view> hexDigits;
  if (text.starts_with("0x") || text.starts_with("0X")) {
    hexDigits = text.substr(2);
  } else if (text[0] == '$' || text[0] == 'x' || text[0] == 'X') {
    hexDigits = text.substr(1);
  }
  if (hexDigits) {
    const auto value = ReadDigits(*hexDigits, 16, std::numeric_limits<std::uint32_t>::max());
    if (!value) return std::nullopt;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(*value));
  }

  const bool negative = text[0] == '-';
  if (text[0] == '-' || text[0] == '+') text.remove_prefix(1);
  const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
  const auto value = ReadDigits(text, 10, limit);
  if (!value) return std::nullopt;
  return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(*value)
                                            : static_cast<std::int64_t>(*value));
}
