/*
 * Builds the Windows-1251 lines shown after a search: the caption with the shortened dictionary
 * path, the total found, and the elapsed seconds. ElapsedText without a separator reads the
 * current C locale on every call, so the user's separator appears only once the program has set
 * LC_NUMERIC from the environment.
 */
#include "search/report_texts.h"

#include <charconv>
#include <clocale>

#include "base/cp1251_literal.h"

std::string SearchCaption(std::string_view word, std::string_view dictionaryPath) {
  std::string caption;
  caption += "Из слова "_cp1251;
  caption += word;
  caption += " удалось составить (с помощью словаря "_cp1251;
  caption += AbbreviatePath(dictionaryPath);
  caption += ") следущие слова:"_cp1251;
  return caption;
}

std::string AbbreviatePath(std::string_view path) {
  // Both separators count: the backslash of Windows paths and the slash of ours.
  constexpr std::string_view kSeparators = "\\/";
  const auto first = path.find_first_of(kSeparators);
  if (first == std::string_view::npos) return std::string(path);
  const auto last = path.find_last_of(kSeparators);
  // With a single separator the result is longer than the input: a/b gives a/.../b, because first
  // and last are the same separator.
  std::string shortened(path.substr(0, first + 1));
  shortened += "...";
  shortened += path.substr(last);
  return shortened;
}

std::string TotalsText(std::int64_t found) {
  std::string text;
  text += "Всего найдено: "_cp1251;
  text += std::to_string(found);
  text += " слов"_cp1251;
  return text;
}

std::string ElapsedText(std::int64_t milliseconds, char decimalSeparator) {
  // The product is taken in extended precision and then stored as a double.
  const double seconds = static_cast<double>(static_cast<long double>(milliseconds) * 0.001L);
  char digits[64];
  // With 15 significant digits, 1500 ms gives 1.5 and 2000 ms gives 2, which has no point for the
  // loop to replace.
  const auto end = std::to_chars(digits, digits + sizeof digits, seconds, std::chars_format::general, 15).ptr;
  std::string number(digits, end);
  for (char& c : number) {
    if (c == '.') c = decimalSeparator;
  }
  std::string text;
  text += "Обработка заняла "_cp1251;
  text += number;
  text += " сек."_cp1251;
  return text;
}

std::string ElapsedText(std::int64_t milliseconds) {
  return ElapsedText(milliseconds, LocaleDecimalSeparator());
}

char LocaleDecimalSeparator() {
  const std::lconv* conventions = std::localeconv();
  const char* point = conventions != nullptr ? conventions->decimal_point : nullptr;
  // Multi-byte separators (none in practice) fall back to the full stop.
  return point != nullptr && point[0] != '\0' && point[1] == '\0' ? point[0] : '.';
}
