// The texts that tell the user about a search, in Windows-1251.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// "Из слова W удалось составить (с помощью словаря P) следущие слова:"
std::string SearchCaption(std::string_view word, std::string_view dictionaryPath);

/// Shortens a path to its first directory and its file name:
/// C:\Games\Words\Word.txt becomes C:\...\Word.txt, /home/u/Word.txt becomes
/// /.../Word.txt. A path without a separator is returned unchanged.
std::string AbbreviatePath(std::string_view path);

/// "Всего найдено: N слов"
std::string TotalsText(std::int64_t found);

/// "Обработка заняла S сек." with the seconds in the general format (at most
/// 15 significant digits) and `decimalSeparator` between whole and fraction.
std::string ElapsedText(std::int64_t milliseconds, char decimalSeparator);

/// ElapsedText with the decimal separator of the user's locale.
std::string ElapsedText(std::int64_t milliseconds);

/// The decimal separator of the current C locale (LC_NUMERIC).
char LocaleDecimalSeparator();
