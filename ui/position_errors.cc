/*
 * Turns a balda::PositionError into the Russian text of the window's box. There is one case for
 * each fault the window's field can produce, with the cell named by balda::CellName and a wrong
 * character by CharacterInRussianMessage.
 */
#include "ui/position_errors.h"

#include <initializer_list>
#include <string_view>

#include "base/character_names.h"
#include "base/cp1251_literal.h"

namespace {

// Concatenates the parts in order, so literals and computed strings can mix in one list.
std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const std::string_view part : parts) text += part;
  return text;
}

}  // namespace

std::string PositionErrorRussian(const balda::PositionError& error) {
  using balda::PositionFault;
  switch (error.fault) {
    case PositionFault::kNotALetter:
      return Joined({"В клетке "_cp1251, balda::CellName(error.size, error.cell),
                     " не русская буква: "_cp1251, CharacterInRussianMessage(error.character), "."});
    case PositionFault::kNoStartWord:
      return Joined(
          {"В средней строке нет целого слова (клетка "_cp1251, balda::CellName(error.size, error.cell),
           " пуста), а буквы стоят и в других строках: игра начинается со слова в средней строке."_cp1251});
    case PositionFault::kPlayedNotALetter:
      return Joined(
          {"В сыгранных словах не русская буква: "_cp1251, CharacterInRussianMessage(error.character), "."});
    // These faults share one general sentence that names no cell or character.
    default:
      // The faults of a file's text, which the window's field cannot have.
      return std::string("Это не позиция Балды."_cp1251);
  }
}
