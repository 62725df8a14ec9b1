#include "base/character_names.h"

#include <cstdio>
#include <optional>
#include <string_view>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "base/utf8.h"

namespace {

struct Invisible {
  char32_t code;
  std::string_view english;
  std::string_view russian;  // Windows-1251
};

// The invisible characters a text is likely to hold by mistake.
constexpr Invisible kInvisible[] = {
    {0x00, "a zero byte", "нулевой байт"_cp1251},
    {0x09, "a tab", "табуляция"_cp1251},
    {0x0A, "a line feed", "перевод строки"_cp1251},
    {0x0B, "a vertical tab", "вертикальная табуляция"_cp1251},
    {0x0C, "a form feed", "перевод страницы"_cp1251},
    {0x0D, "a carriage return", "возврат каретки"_cp1251},
    {0x20, "a space", "пробел"_cp1251},
    {0xA0, "a no-break space", "неразрывный пробел"_cp1251},
    {0xAD, "a soft hyphen", "мягкий перенос"_cp1251},
    {0x200B, "a zero-width space", "пробел нулевой ширины"_cp1251},
    {0x200C, "a zero-width non-joiner", "разъединитель нулевой ширины"_cp1251},
    {0x200D, "a zero-width joiner", "соединитель нулевой ширины"_cp1251},
    {0x200E, "a left-to-right mark", "знак письма слева направо"_cp1251},
    {0x200F, "a right-to-left mark", "знак письма справа налево"_cp1251},
    {0x2028, "a line separator", "разделитель строк"_cp1251},
    {0x2029, "a paragraph separator", "разделитель абзацев"_cp1251},
    {0x202F, "a narrow no-break space", "узкий неразрывный пробел"_cp1251},
    {0x2060, "a word joiner", "соединитель слов"_cp1251},
    {0x3000, "an ideographic space", "идеографический пробел"_cp1251},
    {0xFEFF, "a byte-order mark", "метка порядка байтов"_cp1251},
};

const Invisible* FindInvisible(char32_t c) {
  for (const Invisible& invisible : kInvisible) {
    if (invisible.code == c) return &invisible;
  }
  return nullptr;
}

/// Control characters, and the spaces of typography (U+2000 to U+200A),
/// which show as nothing or as a blank.
bool DoesNotShow(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0) || (c >= 0x2000 && c <= 0x200A); }

std::string Code(char32_t c) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  return code;
}

}  // namespace

std::string CharacterInMessage(char32_t c, bool withCode) {
  if (const Invisible* invisible = FindInvisible(c))
    return std::string(invisible->english) + " (" + Code(c) + ")";
  if (DoesNotShow(c)) return (c < 0x2000 ? "the control character " : "a space ") + Code(c);
  std::string quoted = "'";
  utf8::Append(quoted, c);
  quoted += "'";
  return withCode ? quoted + " (" + Code(c) + ")" : quoted;
}

std::string CharacterInRussianMessage(char32_t c) {
  if (const Invisible* invisible = FindInvisible(c)) return std::string(invisible->russian);
  if (DoesNotShow(c)) {
    return std::string(c < 0x2000 ? "управляющий символ "_cp1251 : "пробел "_cp1251) + Code(c);
  }
  const std::optional<unsigned char> byte = cp1251::FromUnicode(c);
  if (!byte) return Code(c);
  return std::string("\"") + static_cast<char>(*byte) + "\"";
}
