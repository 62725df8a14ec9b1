/*
 * Builds the Russian Windows-1251 texts of the Эрудит window from move and board data, each a
 * plain function with no shared state. MoveLine and UnknownWordsWarning both name a direction
 * through DirectionName. RackFault checks the characters before the count, so a rack with a wrong
 * character is refused for that character even when its length is also wrong.
 */
#include "ui/erudit_texts.h"

#include "base/character_names.h"
#include "base/cp1251.h"
#include "base/cp1251_literal.h"
#include "erudit/alphabet.h"
#include "erudit/move_format.h"

namespace {

// Any direction other than kAcross is named vertical.
std::string DirectionName(erudit::Direction direction) {
  return std::string(direction == erudit::Direction::kAcross ? "по горизонтали"_cp1251
                                                             : "по вертикали"_cp1251);
}

}  // namespace

std::string MoveLine(const erudit::Move& move) {
  return std::to_string(move.score) + "  " + erudit::ShownWord(move) + "  " + erudit::SquareName(move.start) +
         " " + DirectionName(move.direction);
}

std::optional<std::string> RackFault(std::string_view rack) {
  for (const char c : rack) {
    // A character passes when it is '*' or when erudit::LetterOf accepts its capital from
    // cp1251::UpperByte, so small and capital letters both count.
    if (c == '*' || erudit::LetterOf(static_cast<char>(cp1251::UpperByte(static_cast<unsigned char>(c)))))
      continue;
    // The first refused character is named through its Unicode code point from cp1251::kToUnicode,
    // and the check stops there.
    return std::string("В фишках не русская буква и не звёздочка: "_cp1251) +
           CharacterInRussianMessage(cp1251::kToUnicode[static_cast<unsigned char>(c)]) + ".";
  }
  // Only a rack of valid characters reaches the count: an empty rack or one longer than kRackSize
  // is refused, and a rack of 9 characters puts the number 9 in the text.
  if (rack.empty() || rack.size() > static_cast<std::size_t>(erudit::kRackSize)) {
    return std::string("Фишек "_cp1251) + std::to_string(rack.size()) +
           std::string(", а их бывает от 1 до 7: русские буквы и * за звёздочку."_cp1251);
  }
  return std::nullopt;
}

std::string TilesProblemRussian(const erudit::TilesProblem& problem) {
  const std::string square = erudit::SquareName(problem.square);
  // Any fault other than kCentreEmpty is worded as a tile standing apart from the centre.
  if (problem.fault == erudit::TilesFault::kCentreEmpty) {
    return std::string("Центральная клетка "_cp1251) + square +
           std::string(" пуста, а на поле стоят фишки: первый ход закрывает центр."_cp1251);
  }
  return std::string("Фишка в клетке "_cp1251) + square +
         std::string(" стоит отдельно: все фишки на поле связаны с центральной."_cp1251);
}

std::string UnknownWordsWarning(const std::vector<erudit::BoardWord>& words) {
  std::string text("В словаре нет слов с поля:"_cp1251);
  for (const erudit::BoardWord& word : words) {
    // After the heading line comes one line per word: the word, then its first square and
    // direction in brackets.
    text +=
        "\n" + word.word + " (" + erudit::SquareName(word.start) + " " + DirectionName(word.direction) + ")";
  }
  return text + std::string("\nХоды найдены и с ними."_cp1251);
}
