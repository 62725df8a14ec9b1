/*
 * Names a character for a message by checking three things in order. First comes a table of
 * invisible characters that have English and Russian names. Next comes a range test for control
 * characters and typographic spaces. Otherwise the character itself is quoted. The English names
 * sit untranslated in the table and go through the translation only when a message is built.
 */
#include "base/character_names.h"

#include <cstdio>
#include <optional>
#include <string_view>

#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "base/translation.h"
#include "base/utf8.h"

namespace {

struct Invisible {
  char32_t code;
  const char* english;       // translated where it is used
  std::string_view russian;  // Windows-1251
};

// The invisible characters a text is likely to hold by mistake.
constexpr Invisible kInvisible[] = {
    {0x00, N_("a zero byte"), "нулевой байт"_cp1251},
    {0x09, N_("a tab"), "табуляция"_cp1251},
    {0x0A, N_("a line feed"), "перевод строки"_cp1251},
    {0x0B, N_("a vertical tab"), "вертикальная табуляция"_cp1251},
    {0x0C, N_("a form feed"), "перевод страницы"_cp1251},
    {0x0D, N_("a carriage return"), "возврат каретки"_cp1251},
    {0x20, N_("a space"), "пробел"_cp1251},
    {0xA0, N_("a no-break space"), "неразрывный пробел"_cp1251},
    {0xAD, N_("a soft hyphen"), "мягкий перенос"_cp1251},
    {0x200B, N_("a zero-width space"), "пробел нулевой ширины"_cp1251},
    {0x200C, N_("a zero-width non-joiner"), "разъединитель нулевой ширины"_cp1251},
    {0x200D, N_("a zero-width joiner"), "соединитель нулевой ширины"_cp1251},
    {0x200E, N_("a left-to-right mark"), "знак письма слева направо"_cp1251},
    {0x200F, N_("a right-to-left mark"), "знак письма справа налево"_cp1251},
    {0x2028, N_("a line separator"), "разделитель строк"_cp1251},
    {0x2029, N_("a paragraph separator"), "разделитель абзацев"_cp1251},
    {0x202F, N_("a narrow no-break space"), "узкий неразрывный пробел"_cp1251},
    {0x2060, N_("a word joiner"), "соединитель слов"_cp1251},
    {0x3000, N_("an ideographic space"), "идеографический пробел"_cp1251},
    {0xFEFF, N_("a byte-order mark"), "метка порядка байтов"_cp1251},
};

// Linear search over the table, giving nullptr when `c` has no entry so that callers fall through
// to the range test.
const Invisible* FindInvisible(char32_t c) {
  for (const Invisible& invisible : kInvisible) {
    if (invisible.code == c) return &invisible;
  }
  return nullptr;
}

/// Control characters, and the spaces of typography (U+2000 to U+200A),
/// which show as nothing or as a blank.
bool DoesNotShow(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0) || (c >= 0x2000 && c <= 0x200A); }

// %04X pads to at least four hex digits: a tab gives U+0009, while U+1F600 keeps all five.
std::string Code(char32_t c) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  return code;
}

}  // namespace

std::string CharacterInMessage(char32_t c, bool withCode) {
  // The table is checked before DoesNotShow so that named characters such as the tab get words
  // rather than a bare code; U+0001 falls through to "the control character U+0001", U+2003 to "a
  // space U+2003".
  if (const Invisible* invisible = FindInvisible(c)) return _(invisible->english) + " (" + Code(c) + ")";
  if (DoesNotShow(c)) return (c < 0x2000 ? _("the control character ") : _("a space ")) + Code(c);
  std::string quoted = "'";
  utf8::Append(quoted, c);
  quoted += "'";
  return withCode ? quoted + " (" + Code(c) + ")" : quoted;
}

std::string CharacterInCp1251Message(unsigned char byte) {
  // The byte goes to its code point and back, so the message is built once in UTF-8; any character
  // of a translated name that Windows-1251 lacks becomes '?'.
  return cp1251::FromUtf8(CharacterInMessage(cp1251::kToUnicode[byte]));
}

std::string CharacterInRussianMessage(char32_t c) {
  if (const Invisible* invisible = FindInvisible(c)) return std::string(invisible->russian);
  if (DoesNotShow(c)) {
    return std::string(c < 0x2000 ? "управляющий символ "_cp1251 : "пробел "_cp1251) + Code(c);
  }
  const std::optional<unsigned char> byte = cp1251::FromUnicode(c);
  // A visible character outside the code page cannot stand in a Windows-1251 message, so only its
  // code is given, such as U+1F600.
  if (!byte) return Code(c);
  return std::string("\"") + static_cast<char>(*byte) + "\"";
}
