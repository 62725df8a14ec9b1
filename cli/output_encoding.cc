#include "cli/output_encoding.h"

#include <algorithm>
#include <array>

#include "base/cp1251.h"
#include "base/utf8.h"

namespace {

/// The characters of CP866's bytes 0x80-0xFF (the DOS code page of Russian
/// Windows consoles): the Russian alphabet, the box-drawing characters
/// between its halves, Ё, Є, Ї, Ў and a few signs.
constexpr std::array<char32_t, 128> kCp866Upper = {
    // 0x80-0x9F: А-Я
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C,
    0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429,
    0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    // 0xA0-0xAF: а-п
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C,
    0x043D, 0x043E, 0x043F,
    // 0xB0-0xDF: shades, lines and blocks
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D,
    0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554,
    0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553,
    0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    // 0xE0-0xEF: р-я
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C,
    0x044D, 0x044E, 0x044F,
    // 0xF0-0xFF: Ё ё Є є Ї ї Ў ў ° ∙ · √ № ¤ ■ and the no-break space
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116,
    0x00A4, 0x25A0, 0x00A0};

char Cp866Byte(char32_t c) {
  if (c < 0x80) return static_cast<char>(c);
  const auto* found = std::find(kCp866Upper.begin(), kCp866Upper.end(), c);
  return found == kCp866Upper.end() ? '?' : static_cast<char>(0x80 + (found - kCp866Upper.begin()));
}

std::string ToCp866(std::string_view utf8) {
  std::string text;
  text.reserve(utf8.size());
  utf8::Decoder decoder(utf8);
  while (const auto c = decoder.Next()) text += *c == utf8::kInvalid ? '?' : Cp866Byte(*c);
  return text;
}

}  // namespace

std::optional<OutputEncoding> OutputEncodingNamed(std::string_view name) {
  if (name == "utf-8") return OutputEncoding::kUtf8;
  if (name == "utf-8-bom") return OutputEncoding::kUtf8WithMark;
  if (name == "cp1251") return OutputEncoding::kCp1251;
  if (name == "cp866") return OutputEncoding::kCp866;
  return std::nullopt;
}

std::string_view OutputStart(OutputEncoding encoding) {
  return encoding == OutputEncoding::kUtf8WithMark ? "\xEF\xBB\xBF" : "";
}

std::string Encoded(std::string_view utf8, OutputEncoding encoding) {
  switch (encoding) {
    case OutputEncoding::kCp1251:
      return cp1251::FromUtf8(utf8);
    case OutputEncoding::kCp866:
      return ToCp866(utf8);
    case OutputEncoding::kUtf8:
    case OutputEncoding::kUtf8WithMark:
      break;
  }
  return std::string(utf8);
}
